/*
 * Fades the cover image to alpha 1 for Enter and to 0 for Exit, then calls done. Both go through
 * Fade, which starts from the image's current colour.
 */
#include "framework/LoadingSceneFade.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/core/Log.h"
#include "engine/scene/PrefabReader.h"
#include "engine/tween/Tweens.h"

void LoadingSceneFade::Enter(std::function<void()> done) { Fade(1.0f, std::move(done)); }

void LoadingSceneFade::Exit(std::function<void()> done) { Fade(0.0f, std::move(done)); }

void LoadingSceneFade::Fade(float alpha, std::function<void()> done) {
    engine::Image* cover = image.get();
    if (!cover) {
        engine::Debug::LogError("LoadingSceneFade: no cover image; switching without a fade");
        // LoadingScene continues from done, so it has to run here too or the switch would never
        // end.
        if (done) done();
        return;
    }
    engine::tween::DOFadeColor([cover] { return cover->color; }, [cover](const engine::Color& c) { cover->color = c; },
                               alpha, kFadeDuration, cover)
        .SetUpdate(true)
        .SetEase(engine::tween::Ease::Linear)
        .OnComplete(std::move(done));
}

void LoadingSceneFade::Declare(engine::ComponentDecl<LoadingSceneFade>& d) {
    d.Name("LoadingSceneFade").Base<engine::MonoBehaviour>().Field("image", &LoadingSceneFade::image);
}

/*
 * Manages a single screen overlay through static Show and Hide calls. Both work on one shared
 * Overlay record, which holds the live panel and whether it is wanted. The two can differ: during
 * the fade-out the panel still exists but is no longer wanted, and a Show at that moment revives
 * it instead of creating another.
 */
#include "hud/DragToControlPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/OrukUtils.h"

namespace tw = engine::tween;

namespace {
struct Overlay {
    engine::Ref<DragToControlPanel> instance;
    bool wanted = false;   // shown and not hidden since
};
Overlay& State() {
    static Overlay overlay;
    return overlay;
}
}  // namespace

DragToControlPanel* DragToControlPanel::instance() { return State().instance.get(); }

void DragToControlPanel::Show() {
    Overlay& s = State();
    // Set before the panel is looked up or created, so shown() reports the request, not whether a
    // panel exists.
    s.wanted = true;
    if (DragToControlPanel* panel = s.instance.get()) {
        panel->Tint();
        return;
    }
    engine::Canvas* canvas = OrukUtils::RootCanvas();
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, canvas ? canvas->transform() : nullptr);
    if (!go) {
        engine::Debug::LogError("DragToControlPanel: the overlay layout is missing");
        return;
    }
    s.instance = go->AddComponent<DragToControlPanel>();
    s.instance->Tint();
}

void DragToControlPanel::Tint() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        tw::Kill(group, false);  // a Show during the hide's fade keeps the overlay
        group->alpha = 1.0f;
    }
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) return;
    image->color = engine::Color(0.04f, 0.04f, 0.08f, 0.7f);
    tw::Kill(image, false);
    // The tint drops from alpha 0.7 to 0.3 in 0.3 s. SetUpdate(true) makes it ignore the time
    // scale, so it also plays while game time is stopped.
    tw::DOFade([image] { return image->color.a; },
               [image](float a) {
                   engine::Color c = image->color;
                   c.a = a;
                   image->color = c;
               },
               0.3f, 0.3f, image)
        .SetEase(tw::Ease::Linear)
        .SetUpdate(true);
}

void DragToControlPanel::Hide() {
    Overlay& s = State();
    s.wanted = false;
    if (DragToControlPanel* panel = s.instance.get()) panel->FadeOut();
}

void DragToControlPanel::FadeOut() {
    auto* group = GetComponent<engine::CanvasGroup>();
    // The added group is also what Tint looks up to cancel this fade.
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    tw::Kill(group, false);
    tw::DOFade([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, 0.3f, group)
        .SetEase(tw::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([] {
            // Runs only if the fade finishes. When Tint kills the tween first, this step is
            // skipped and the panel survives.
            if (DragToControlPanel* panel = State().instance.get()) engine::Object::Destroy(panel->gameObject());
            State().instance = nullptr;
        });
}

bool DragToControlPanel::shown() { return State().wanted; }

void DragToControlPanel::OnDestroy() {
    Overlay& s = State();
    // Only the current panel may clear the record; an older one destroyed late must not wipe the
    // state of its successor.
    if (s.instance.get() == this) {
        s.instance = nullptr;
        s.wanted = false;
    }
}

#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "framework/LoadingScene.h"

// The loading scene's cover: a full-screen image faded in and out over
// 0.3 s on unscaled time, so it also runs while the game is paused.
class LoadingSceneFade : public LoadingScene {
public:
    static constexpr float kFadeDuration = 0.3f;

    engine::Ref<engine::Image> image;

    void Enter(std::function<void()> done) override;
    void Exit(std::function<void()> done) override;
    static void Declare(engine::ComponentDecl<LoadingSceneFade>& d);

private:
    void Fade(float alpha, std::function<void()> done);
};

/*
 * Resets time scale, world bend, music and shadow map when a page scene wakes.
 */
#include "framework/SceneBase.h"

#include "engine/graphics/Shader.h"
#include "engine/scene/Time.h"
#include "framework/SampleSound2D.h"

void SceneBase::Awake() {
    engine::Time::SetTimeScale(1.0f);
    engine::Shader::SetGlobalFloat("_Global_WorldCurved_Y", page() == Page::GameScene ? kGameSceneWorldBendY : 0.0f);
    engine::Shader::SetGlobalFloat("_Global_WorldCurved_X", 0.0f);
    engine::Shader::SetGlobalFloat("_Global_WorldCurved_Z", 0.0f);
    // Sound2D leaves the track running if the same clip is already playing, so changing scenes
    // doesn't restart it.
    SampleSound2D::PlayBackground("2001", 1.0f, 1.0f);
    if (const auto& install = defaultShadowMapInstaller()) install();
}

std::function<void()>& SceneBase::defaultShadowMapInstaller() {
    static std::function<void()> installer;
    return installer;
}

/*
 * Applies a theme row to global render settings, the scene's light and the main camera. Everything
 * happens at once except the first skybox load, which finishes later through a callback.
 */
#include "data/state/Theme.h"

#include "data/config/ThemeTemplate.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/Engine.h"

// The outer pointer is always allocated, so skybox() can dereference it before a load; only the
// inner one starts empty.
Theme::Theme(std::shared_ptr<const ThemeTemplate> row)
    : template_(std::move(row)), skybox_(std::make_shared<std::shared_ptr<engine::Material>>()) {}

int Theme::LevelCount() const { return template_ ? template_->LevelCount() : 0; }

std::string Theme::SkyboxKey(const ThemeTemplate& row) { return "Assets/Game/Resources_moved/" + row.skybox + ".mat"; }

void Theme::SetupGlobalEnvironment() {
    if (!template_) {
        engine::Debug::LogError("Theme.SetupGlobalEnvironment: the theme has no row");
        return;
    }
    const ThemeTemplate& row = *template_;
    const auto fog = row.FogColor();
    // Channels go from 0-255 to 0-1: 51 becomes 0.2.
    engine::RenderSettings::SetFogColor(engine::Color(fog[0] / 255.0f, fog[1] / 255.0f, fog[2] / 255.0f, 1.0f));

    if (*skybox_) {
        engine::RenderSettings::SetSkybox(*skybox_);
    } else if (!row.skybox.empty()) {
        auto op = engine::Addressables::LoadAssetAsync<engine::Material>(SkyboxKey(row));
        // The callback holds its own reference to the cache and not to the theme, so the theme may
        // be destroyed while the load runs.
        op->Completed([cache = skybox_](engine::AssetLoadOperation<std::shared_ptr<engine::Material>>& o) {
            // A failed load leaves the cache empty, and the next set-up tries again.
            if (!o.result) return;
            *cache = o.result;
            engine::RenderSettings::SetSkybox(o.result);
        });
    }

    if (row.HasFogDistances()) {
        engine::RenderSettings::SetFogStartDistance(static_cast<float>(row.fogStart));
        engine::RenderSettings::SetFogEndDistance(static_cast<float>(row.fogEnd));
    }
    // Shadows are only switched off here; a row with shadows leaves the light unchanged.
    if (!row.hasShadow) {
        if (auto* light = engine::FindObjectOfType<engine::Light>()) light->shadows = engine::LightShadows::None;
    }
    if (row.HasCameraClipFar()) {
        if (auto* camera = engine::Camera::main()) camera->farClipPlane = static_cast<float>(row.cameraClipFar);
    }
}

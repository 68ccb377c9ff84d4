/*
 * Measures road segments and sets the global shader values for the shadow map. The default map
 * goes through the same SetShadowMap call as a track's own, so texture, width, height and offset
 * are replaced together. InstallSceneHook hands the default installer to SceneBase, which keeps
 * this code's texture loading out of the hook until it is called.
 */
#include "world/GameWorldTool.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Texture2D.h"
#include "framework/SceneBase.h"

engine::Vector3 GameWorldTool::CalcMapSegmentSize(const engine::GameObject* go) {
    constexpr float big = std::numeric_limits<float>::max();
    // The corners start inverted at the float extremes, so the first box replaces both of them.
    engine::Vector3 lo{big, big, big};
    engine::Vector3 hi{-big, -big, -big};
    bool any = false;
    if (go) {
        for (const engine::MeshRenderer* r : go->GetComponentsInChildren<engine::MeshRenderer>(false)) {
            // Disabled or inactive renderers must not widen the box.
            if (!r->enabled() || !r->gameObject()->activeInHierarchy()) continue;
            const engine::Bounds b = r->bounds();
            lo = engine::Vector3::Min(lo, b.min());
            hi = engine::Vector3::Max(hi, b.max());
            any = true;
        }
    }
    // With nothing measured, hi - lo would overflow to negative infinity, so a null object or one
    // without usable renderers gives zero.
    return any ? hi - lo : engine::Vector3{};
}

int GameWorldTool::CalcMapSegmentLength(const engine::GameObject* go) {
    return static_cast<int>(std::trunc(CalcMapSegmentSize(go).z + 0.1f));
}

void GameWorldTool::SetShadowMap(std::shared_ptr<engine::Asset> tex, float width, float height, float offset) {
    engine::Shader::SetGlobalTexture("_Global_ShadowMap", std::move(tex));
    engine::Shader::SetGlobalFloat("_Global_ShadowMap_Width", width);
    engine::Shader::SetGlobalFloat("_Global_ShadowMap_Height", height);
    engine::Shader::SetGlobalFloat("_Global_ShadowMap_Offset", offset);
}

void GameWorldTool::SetDefaultShadowMap() {
    auto tex = engine::Resources::Load<engine::Texture2D>("DefaultShadowMap");
    // A failed load is logged and the call goes on, so the 1 x 1 size and zero offset are set
    // either way.
    if (!tex) engine::Debug::LogError("GameWorldTool: the texture \"DefaultShadowMap\" is missing");
    SetShadowMap(tex, 1.0f, 1.0f, 0.0f);
}

void GameWorldTool::InstallSceneHook() { SceneBase::defaultShadowMapInstaller() = [] { SetDefaultShadowMap(); }; }

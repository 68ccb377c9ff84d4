/*
 * Reads the finish line's entry and, if needLocalize is set, swaps its banner texture for the one
 * named by a localised text. The load is asynchronous, so Serialize returns before the texture
 * changes.
 */
#include "world/MapUnitTerminal.h"

#include "data/state/GameManager.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Texture2D.h"
#include "framework/AssetKeyCheck.h"
#include "framework/OrukUtils.h"

bool MapUnitTerminal::Serialize(const engine::Json& jsonData) {
    if (!MapUnit::Serialize(jsonData)) return false;
    if (needLocalize) LoadFinishTexture();
    return true;
}

void MapUnitTerminal::LoadFinishTexture() {
    const auto name = AssetKeyCheck::Checked(GameManager::GetText(kFinishTextureText), "finish line texture");
    if (!name) return;
    auto op = engine::Addressables::LoadAssetAsync<engine::Texture2D>(OrukUtils::GetTexturePsdAAName(*name));
    // The unit may be gone when the load ends, so the callback tests this reference; a load
    // without a result leaves the banner as it was.
    engine::Ref<MapUnitTerminal> self(this);
    op->OnCompleted([self, op] {
        if (!self || !op->result) return;
        if (auto* r = self->GetComponentInChildren<engine::Renderer>()) r->material()->mainTexture = op->result;
    });
}

void MapUnitTerminal::Declare(engine::ComponentDecl<MapUnitTerminal>& d) {
    d.Name("MapUnitTerminal").Base<MapUnit>().Field("needLocalize", &MapUnitTerminal::needLocalize);
}

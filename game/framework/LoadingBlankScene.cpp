/*
 * Logs a line on Start, then asks the engine to unload unused assets.
 */
#include "framework/LoadingBlankScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

void LoadingBlankScene::Start() {
    engine::Debug::Log("Loading Blank Scene: release resources.");
    engine::Resources::UnloadUnusedAssets();
}

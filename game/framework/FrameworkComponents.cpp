/*
 * Hands the framework's component types to the engine's registry and its loading scene to the
 * scene manager. The scene registration calls the component registration itself, so a caller needs
 * no particular order between the two. The loading scene's content comes from a prefab that is
 * loaded when the scene's callback runs, not at registration.
 */
#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/CanvasScalerAdjust.h"
#include "framework/CustomButton.h"
#include "framework/HttpManager.h"
#include "framework/LoadingBlankScene.h"
#include "framework/LoadingSceneFade.h"
#include "framework/ParticleSystemTarget.h"
#include "framework/PopupPanel.h"
#include "framework/ScreenAdapter.h"
#include "framework/ScrollRectDrag.h"
#include "framework/Sound2D.h"
#include "framework/SpringBone.h"
#include "framework/StateMachineBehaviour4DotX.h"
#include "framework/UGUIEvent.h"
#include "framework/VectorGrid.h"
#include "framework/WaittingDialog.h"

void RegisterFrameworkComponents() {
    // Remembers the first call for the whole run; later calls return before they reach the
    // registry.
    static bool done = false;
    if (done) return;
    done = true;
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<Sound2D>();
    registry.Register<LoadingSceneFade>();
    registry.Register<LoadingBlankScene>();
    registry.Register<ParticleSystemTarget>();
    registry.Register<PopupPanel>();
    registry.Register<CustomButton>();
    registry.Register<UGUIEvent>();
    registry.Register<ScrollRectDrag>();
    registry.Register<ScreenAdapter>();
    registry.Register<WaittingDialog>();
    registry.Register<CanvasScalerAdjust>();
    registry.Register<StateMachineBehaviour4DotX>();
    registry.Register<Oruk::SpringSkeleton>();
    registry.Register<Oruk::SpringBone>();
    registry.Register<Oruk::SpringCollider>();
    registry.Register<HttpManager>();
    registry.Register<VectorGrid>();
    registry.Register<VectorGridForce>();
}

// Only the component part is guarded against repeats; the scene callback is handed over on each
// call.
void RegisterFrameworkScenes() {
    RegisterFrameworkComponents();
    engine::SceneManager::RegisterScene("LoadingScene", [](engine::Scene&) {
        const engine::Ref<engine::GameObject> layout = engine::Resources::LoadPrefab("Scenes/LoadingScene");
        // When the prefab cannot be loaded, the error is logged and the callback adds nothing to
        // the scene.
        if (!layout) {
            engine::Debug::LogError("LoadingScene: the layout \"Scenes/LoadingScene\" is missing");
            return;
        }
        // The copy gets no parent from the layout.
        engine::Instantiate(layout, nullptr);
    });
}

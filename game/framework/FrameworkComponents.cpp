#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/CanvasScalerAdjust.h"
#include "framework/CustomButton.h"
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
    static bool done = false;
    if (done) return;
    done = true;
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<Sound2D>("Sound2D");
    registry.Register<LoadingSceneFade>("LoadingSceneFade");
    registry.Register<LoadingBlankScene>("LoadingBlankScene");
    registry.Register<ParticleSystemTarget>("ParticleSystemTarget");
    registry.Register<PopupPanel>("PopupPanel");
    registry.Register<CustomButton>("CustomButton");
    registry.Register<UGUIEvent>("UGUIEvent");
    registry.Register<ScrollRectDrag>("ScrollRectDrag");
    registry.Register<ScreenAdapter>("ScreenAdapter");
    registry.Register<WaittingDialog>("WaittingDialog");
    registry.Register<CanvasScalerAdjust>("CanvasScalerAdjust");
    registry.Register<StateMachineBehaviour4DotX>("StateMachineBehaviour4DotX");
    registry.Register<Oruk::SpringSkeleton>("Oruk.SpringSkeleton");
    registry.Register<Oruk::SpringBone>("Oruk.SpringBone");
    registry.Register<Oruk::SpringCollider>("Oruk.SpringCollider");
    registry.Register<VectorGrid>("VectorGrid");
    registry.Register<VectorGridForce>("VectorGridForce");
}

void RegisterFrameworkScenes() {
    RegisterFrameworkComponents();
    engine::SceneManager::RegisterScene("LoadingScene", [](engine::Scene&) {
        const engine::Ref<engine::GameObject> layout = engine::Resources::LoadPrefab("Scenes/LoadingScene");
        if (!layout) {
            engine::Debug::LogError("LoadingScene: the layout \"Scenes/LoadingScene\" is missing");
            return;
        }
        engine::Instantiate(layout, nullptr);
    });
}

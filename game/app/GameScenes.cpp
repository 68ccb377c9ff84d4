#include "app/GameScenes.h"

#include "app/AppComponents.h"
#include "app/GameApplication.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/FrameworkComponents.h"
#include "app/SplashNode.h"
#include "world/WorldComponents.h"

void RegisterGameScenes() {
    // The engine's own component types are registered by engine::Run.
    RegisterFrameworkScenes();
    RegisterAppComponents();
    RegisterWorldComponents();
    // The first scene: the splash, then the application object whose
    // creation runs the start-up sequence (it finds the splash by name).
    engine::SceneManager::RegisterScene("Launch", [](engine::Scene&) {
        InstantiateSplash();
        engine::GameObject::Create("GameApplication")->AddComponent<GameApplication>();
    });
    // The game scene's first layout: camera, light, the start of the road
    // and the home page's canvas with its named layers.
    engine::SceneManager::RegisterScene("GameScene", [](engine::Scene&) { InstantiateLayout("Scenes/GameScene"); });
}

engine::GameObject* InstantiateLayout(const char* path) {
    const engine::Ref<engine::GameObject> layout = engine::Resources::LoadPrefab(path);
    if (!layout) {
        engine::Debug::LogError(std::string("GameScenes: the layout \"") + path + "\" is missing");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(layout, nullptr);
    if (go) go->name = layout->name;  // found by name, without a copy suffix
    return go;
}

SplashNode* InstantiateSplash() {
    engine::GameObject* go = InstantiateLayout(SplashNode::kLayoutPath);
    if (!go) go = engine::GameObject::Create("SplashNode");
    SplashNode* splash = go->GetComponent<SplashNode>();
    return splash ? splash : go->AddComponent<SplashNode>();
}

void StartFirstScene() { engine::SceneManager::LoadScene("Launch"); }

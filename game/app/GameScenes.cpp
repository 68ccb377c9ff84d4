#include "app/GameScenes.h"

#include "app/AppComponents.h"
#include "app/GameApplication.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/FrameworkComponents.h"
#include "framework/SplashNode.h"
#include "world/WorldComponents.h"

void RegisterGameScenes() {
    // The engine's own component types are registered by engine::Run.
    RegisterFrameworkScenes();
    RegisterAppComponents();
    RegisterWorldComponents();
    // The first scene: the splash, then the application object whose
    // creation runs the start-up sequence (it finds the splash by name).
    engine::SceneManager::RegisterScene("Launch", [](engine::Scene&) {
        engine::GameObject::Create("SplashNode")->AddComponent<SplashNode>();
        engine::GameObject::Create("GameApplication")->AddComponent<GameApplication>();
    });
}

void StartFirstScene() { engine::SceneManager::LoadScene("Launch"); }

#include "app/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void RegisterGameScenes() {
    engine::SceneManager::RegisterScene("Launch", [](engine::Scene&) { engine::GameObject::Create("SplashNode"); });
}

void StartFirstScene() { engine::SceneManager::LoadScene("Launch"); }

bool RunWindowed(engine::Engine&, const engine::CommandLine&, int&) { return false; }

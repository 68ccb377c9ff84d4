#include "app/GameScenes.h"

#include "app/AppComponents.h"
#include "app/GameApplication.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Window.h"
#include "engine/ui/UiRegistration.h"
#include "framework/FrameworkComponents.h"
#include "framework/SplashNode.h"

void RegisterGameScenes() {
    // Engine component types first: layouts name them.
    engine::RegisterUiComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    RegisterFrameworkScenes();
    RegisterAppComponents();
    // The first scene: the splash, then the application object whose
    // creation runs the start-up sequence (it finds the splash by name).
    engine::SceneManager::RegisterScene("Launch", [](engine::Scene&) {
        engine::GameObject::Create("SplashNode")->AddComponent<SplashNode>();
        engine::GameObject::Create("GameApplication")->AddComponent<GameApplication>();
    });
}

void StartFirstScene() { engine::SceneManager::LoadScene("Launch"); }

bool RunWindowed(engine::Engine& engine, const engine::CommandLine& cl, int& status) {
    engine::WindowOptions options;
    options.title = "Moto Racer";
    options.width = cl.width;
    options.height = cl.height;
    options.frames = cl.frames;
    options.seconds = cl.seconds;
    options.screenshot = cl.screenshot;
    return engine::RunWindow(engine, options, status);
}

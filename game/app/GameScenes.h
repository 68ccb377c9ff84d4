#pragma once
#include "engine/core/CommandLine.h"
#include "engine/scene/Engine.h"

// Registers every scene of the game with the engine.
void RegisterGameScenes();
class SplashNode;

// Instantiates a scene layout by resource path under the scene root, named
// as in the layout; null (logged) when it is missing.
engine::GameObject* InstantiateLayout(const char* path);
// The first scene's splash from its layout (a bare splash when the layout
// is missing).
SplashNode* InstantiateSplash();
// Loads the first scene (the one holding the splash and the application object).
void StartFirstScene();
// Runs the loop in a window; false when no window can be opened.
bool RunWindowed(engine::Engine& engine, const engine::CommandLine& cl, int& status);

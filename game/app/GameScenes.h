#pragma once
#include "engine/core/CommandLine.h"
#include "engine/scene/Engine.h"

// Registers every scene of the game with the engine.
void RegisterGameScenes();
// Loads the first scene (the one holding the splash and the application object).
void StartFirstScene();
// Runs the loop in a window; false when no window can be opened.
bool RunWindowed(engine::Engine& engine, const engine::CommandLine& cl, int& status);

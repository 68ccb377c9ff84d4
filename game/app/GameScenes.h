#pragma once

namespace engine {
class GameObject;
}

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

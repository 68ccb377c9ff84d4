#pragma once

// Registers every scene of the game with the engine.
void RegisterGameScenes();
// Loads the first scene (the one holding the splash and the application object).
void StartFirstScene();

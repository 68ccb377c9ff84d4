#pragma once

// Registers the framework's component types (scene bases, loading scene,
// popup base, buttons, pointer helpers, sound player, effect helpers) with
// the engine's component registry. Safe to call more than once.
void RegisterFrameworkComponents();

// Registers the loading scene ("LoadingScene") with the engine's scene
// registry; the game's scene registration calls it.
void RegisterFrameworkScenes();

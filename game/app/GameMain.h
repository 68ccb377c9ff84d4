#pragma once

// Parses the flags, prepares the player's data folder and store, builds the
// engine with the game's scenes and runs the frame loop until quit.
int RunGame(int argc, char** argv);

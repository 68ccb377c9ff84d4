#pragma once

// The game's start: its name, files and scenes handed to engine::Run, which
// reads the flags, runs the frame loop until quit and gives the exit status.
int RunGame(int argc, char** argv);

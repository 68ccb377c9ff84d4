#pragma once
#include <functional>

#include "engine/run/RunOptions.h"

namespace engine {

// Exit statuses of Run besides 0.
inline constexpr int kExitFailure = 1;         // data folder, store, window or screenshot
inline constexpr int kExitUsage = 2;           // a bad command line
inline constexpr int kExitAlreadyRunning = 3;  // another instance holds the data folder

// The one entry point of a game: reads the flags, prepares and locks the
// player's data folder, opens the log and the store, builds the engine,
// registers every engine area's component types, then calls `registerGame`
// (the game's own types and scenes; it loads the first scene), runs the loop
// in a window or headless and shuts everything down. Returns the exit status.
int Run(const RunOptions& options, const std::function<void()>& registerGame);

}  // namespace engine

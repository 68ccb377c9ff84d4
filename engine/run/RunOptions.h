#pragma once
#include <string>
#include <vector>

namespace engine {

// What a game tells engine::Run about itself; the player's flags come in
// `arguments` and are read by the engine (see CommandLine).
struct RunOptions {
    std::string program = "game";        // in usage text and error lines
    std::string windowTitle;             // the game's name, shown by the window
    std::vector<std::string> arguments;  // the command line without the program name
    std::string logFileName = "game.log";         // in the data folder
    std::string storeFileName = "prefs.sqlite";   // in the data folder
    int headlessFrames = 600;  // a headless run given neither --frames nor --seconds
};

}  // namespace engine

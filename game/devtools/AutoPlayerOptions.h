#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The automatic player's flags: --autoplay plays one level (--level KEY,
// --mode normal|challenge|newyear|challenge_boss, --seed N), --autoplay-all
// every level of every mode, --autoplay-sample N a spread of N of them,
// --autoplay-hang SECONDS the game-time bound of one run.
struct AutoPlayerOptions {
    bool one = false;
    bool all = false;
    bool list = false;       // prints the levels --autoplay-all would play, then quits
    std::string level;       // empty: the level the stored progress gives
    std::string mode = "normal";
    uint32_t seed = 1;
    int sample = 0;          // 0: every level
    int jobs = 0;            // levels played at once by --autoplay-all; 0: MOTO_JOBS, else every core
    float hangSeconds = 600; // a run that neither ends nor dies within this much game time hangs
    bool headless = false;
    bool verbose = false;

    bool any() const { return one || all || list; }

    static bool IsMode(const std::string& mode);
    // Takes the player's own flags out of `args` (--seed and --headless stay
    // for the engine, which reads them too). False with `error` on a bad flag.
    static bool Take(std::vector<std::string>& args, AutoPlayerOptions& out, std::string& error);
};

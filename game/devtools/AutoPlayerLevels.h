#pragma once
#include <string>
#include <vector>

// The levels of the shipped data by the mode that plays them, and the
// stored progress of a player who has reached one of them.
class AutoPlayerLevels {
public:
    struct Entry {
        std::string mode;
        std::string level;
    };
    // Every level of every mode, normal mode first (the configuration row
    // must be chosen).
    static std::vector<Entry> All();
    // `count` entries spread evenly over `all` (all of them when count >= size).
    static std::vector<Entry> Sample(const std::vector<Entry>& all, int count);
    // Index of `level` in the mode's list, -1 when absent.
    static int IndexOf(const std::string& mode, const std::string& level);
    // Writes the progress that puts `level` next in `mode`; false with `why`.
    static bool Prepare(const std::string& mode, const std::string& level, std::string& why);
    // The buttons a player presses to start a special mode's run: the home
    // page's button that opens the mode's panel, then the panel's start.
    struct ModeButtons {
        const char* home = nullptr;
        const char* start = nullptr;
    };
    static ModeButtons ButtonsOf(const std::string& mode);
};

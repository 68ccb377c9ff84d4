#pragma once
#include <optional>
#include <string>
#include <vector>

// One played level as the automatic player reports it: one JSON line per
// level, and the win rate per mode over many.
class AutoPlayerReport {
public:
    enum class Outcome { finished, died, continuedAndFinished };

    struct Run {
        std::string level;
        std::string mode;
        Outcome outcome = Outcome::died;
        int rank = 0;          // 1 the leader; 0 unknown
        double time = 0;       // game seconds from the first touch to the run's end
        int gems = 0;          // gems gained (the stored balance's change)
        int coins = 0;         // coins gained
        int kills = 0;
        int deaths = 0;
        int continues = 0;
        long frames = 0;
        double cpuSeconds = 0;
        std::string failure;   // empty when the run is sound
    };

    static const char* OutcomeName(Outcome outcome);
    static std::optional<Outcome> ParseOutcome(const std::string& name);
    // Won: the level was finished, whether or not a check failed on the way.
    static bool Won(const Run& run) { return run.outcome != Outcome::died; }

    // The level's line (no line break). CPU seconds are the only field that
    // differs between two runs of the same seed.
    static std::string Line(const Run& run);
    // Reads a line back; nullopt when it is not one of ours.
    static std::optional<Run> Parse(const std::string& line);

    struct ModeRate {
        std::string mode;
        int played = 0;
        int won = 0;
        int failed = 0;  // crashed, hung or otherwise unsound
        double rate() const { return played > 0 ? static_cast<double>(won) / played : 0.0; }
    };
    // Per mode in the order modes first appear.
    static std::vector<ModeRate> Rates(const std::vector<Run>& runs);
    static std::string RateLine(const ModeRate& rate);
};

#pragma once
#include <string>
#include <vector>

#include "devtools/AutoPlayerOptions.h"
#include "devtools/AutoPlayerReport.h"

// --autoplay-all: asks a first game process for the levels of every mode,
// then plays each level in a game process of its own (a fresh data folder,
// so one level's crash or hang cannot spoil another's), a few at a time.
// Prints the levels' lines in the list's order, then the win rate per mode;
// the exit status is 1 when any level crashed, hung or failed a check.
class AutoPlayerSuite {
public:
    // `program` is this executable; `passThrough` the engine flags to hand on.
    static int Run(const std::string& program, const AutoPlayerOptions& options,
                   const std::vector<std::string>& passThrough);
    // In the listing process: prints "mode level" lines once the data is read, then quits.
    static void AttachLister();

    // Levels played at once: `asked` when given, else MOTO_JOBS, else every core.
    static int Jobs(int asked, const char* motoJobs, unsigned cores);

    // A child's line or, without one, the failure its exit gives.
    static AutoPlayerReport::Run Outcome(const std::string& mode, const std::string& level, const std::string& out,
                                         int waitStatus, bool killed);
};

/*
 * Starts the game's own executable once per level and gathers the results. Run first spawns a
 * listing child, in which the hook from AttachLister prints a mode and a level per line, then
 * keeps up to Jobs children going and polls them. Each child writes its output to files under one
 * temporary folder, and Outcome turns that output and the wait status into a report. Results are
 * stored by level index, so they can be printed in list order although the children finish in any
 * order.
 */
#include "devtools/AutoPlayerSuite.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "data/state/GameManager.h"
#include "devtools/AutoPlayerLevels.h"
#include "engine/core/Application.h"
#include "engine/scene/Engine.h"

// POSIX leaves this declaration to the program; through it the children inherit this process's
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr double kWallBound = 420;  // real seconds before a child that stopped moving is killed

// A running level. `index` is its place in both the level list and the results; the steady clock
// keeps its age right when the system time is changed.
struct Child {
    pid_t pid = 0;
    size_t index = 0;
    fs::path out;
    std::chrono::steady_clock::time_point started;
};

// Gives the child's pid, or 0 when it could not be started. The folder of `out` and `err` must
// already exist, since O_CREAT makes files but no folders, and the caller has to wait for the pid
// to reap the child.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, const fs::path& out,
            const fs::path& err) {
    // The pointers refer to the strings of `program` and `args`, which outlive the call. The
    // program comes first as argv[0], and a null pointer must end the list.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : 0;
}

// A file that cannot be opened gives an empty text, which Outcome then takes as a child without a
// report.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

// The arguments that the listing child and the playing children share; each call gets a data
// folder of its own.
std::vector<std::string> ChildArgs(const AutoPlayerOptions& o, const std::vector<std::string>& pass,
                                   const fs::path& data) {
    std::vector<std::string> args{"--headless", "--data-dir", data.string()};
    for (const auto& a : pass) args.push_back(a);
    args.insert(args.end(), {"--seed", std::to_string(o.seed), "--autoplay-hang", std::to_string(o.hangSeconds)});
    return args;
}

// An empty result stands for a failed start or wait as well as for a child that printed no levels;
// Run treats them alike.
std::vector<AutoPlayerLevels::Entry> ListLevels(const std::string& program, const AutoPlayerOptions& o,
                                                const std::vector<std::string>& pass, const fs::path& root) {
    auto args = ChildArgs(o, pass, root / "list");
    args.push_back("--autoplay-list");
    const pid_t pid = Spawn(program, args, root / "list.out", root / "list.err");
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) return {};
    std::vector<AutoPlayerLevels::Entry> out;
    for (const std::string& line : Lines(ReadAll(root / "list.out"))) {
        std::istringstream in(line);
        AutoPlayerLevels::Entry e;
        // A line with fewer than two words is dropped.
        if (in >> e.mode >> e.level) out.push_back(e);
    }
    return out;
}

}  // namespace

// With nothing asked and 8 cores, "6" gives 6, while "6x", "-2" or an unset variable gives 8. The
// core count may be reported as 0 when unknown, which becomes 1, so there is always at least one
// job.
int AutoPlayerSuite::Jobs(int asked, const char* motoJobs, unsigned cores) {
    if (asked > 0) return asked;
    int fromEnv = 0;
    if (motoJobs) {
        const std::string text(motoJobs);
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), fromEnv);
        // from_chars succeeds on a leading number and stops there, so without the test of `end`
        // the text "6x" would count as 6.
        if (ec != std::errc() || end != text.data() + text.size()) fromEnv = 0;
    }
    if (fromEnv > 0) return fromEnv;
    return cores > 0 ? static_cast<int>(cores) : 1;
}

AutoPlayerReport::Run AutoPlayerSuite::Outcome(const std::string& mode, const std::string& level,
                                               const std::string& out, int waitStatus, bool killed) {
    std::optional<AutoPlayerReport::Run> parsed;
    // Other output is skipped, and the last matching line wins.
    for (const std::string& line : Lines(out))
        if (auto run = AutoPlayerReport::Parse(line); run && run->level == level && run->mode == mode) parsed = run;
    AutoPlayerReport::Run run;
    if (parsed) run = *parsed;
    run.level = level;
    run.mode = mode;
    // The order matters: a child killed by Run also ended by a signal, and would be called a crash
    // if that were tested first. Figures from a parsed line are kept even when the failure text is
    // replaced.
    if (killed) {
        run.failure = "hang: the game stopped answering and was killed";
    } else if (WIFSIGNALED(waitStatus)) {
        run.failure = "crash: signal " + std::to_string(WTERMSIG(waitStatus));
    } else if (!parsed) {
        run.failure = "crash: the game exited with status " +
                      std::to_string(WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1) + " without a report";
    } else if (run.failure.empty() && WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) != 0) {
        // Reached only when the report names no failure, so the child's own reason is not
        // overwritten and a nonzero exit still fails the level.
        run.failure = "the game exited with status " + std::to_string(WEXITSTATUS(waitStatus));
    }
    return run;
}

void AutoPlayerSuite::AttachLister() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    // Runs at the end of each frame and does nothing until the configuration is there. `printed`
    // prevents a second list if more frames pass before the process quits.
    e->AddHook(engine::Engine::HookPoint::EndOfFrame, [] {
        static bool printed = false;
        if (printed || !GameManager::config()) return;
        printed = true;
        for (const auto& entry : AutoPlayerLevels::All())
            std::fprintf(stdout, "%s %s\n", entry.mode.c_str(), entry.level.c_str());
        std::fflush(stdout);
        engine::Application::Quit();
    });
}

int AutoPlayerSuite::Run(const std::string& program, const AutoPlayerOptions& options,
                         const std::vector<std::string>& passThrough) {
    std::error_code ec;
    // The process id keeps suites that run at the same time apart. Whatever an earlier process
    // with the same id left behind is removed first.
    const fs::path root = fs::temp_directory_path() / ("moto-autoplay-" + std::to_string(getpid()));
    fs::remove_all(root, ec);
    fs::create_directories(root, ec);
    const auto all = ListLevels(program, options, passThrough, root);
    if (all.empty()) {
        std::fprintf(stderr, "moto: --autoplay-all found no levels (see %s)\n", (root / "list.err").c_str());
        return 1;
    }
    const auto levels = AutoPlayerLevels::Sample(all, options.sample);
    const size_t jobs = static_cast<size_t>(Jobs(options.jobs, std::getenv("MOTO_JOBS"), std::thread::hardware_concurrency()));
    // An empty slot means the level has no result yet.
    std::vector<std::optional<AutoPlayerReport::Run>> results(levels.size());
    std::vector<Child> running;
    size_t next = 0;
    size_t printed = 0;
    // Each pass fills the free places, collects the children that ended and prints what is ready.
    // It goes on until the last line is printed, not merely until the last child is started.
    while (printed < levels.size()) {
        while (next < levels.size() && running.size() < jobs) {
            const fs::path dir = root / std::to_string(next);
            auto args = ChildArgs(options, passThrough, dir / "data");
            args.insert(args.end(), {"--autoplay", "--mode", levels[next].mode, "--level", levels[next].level});
            // Must come before Spawn, which opens its output files in this folder.
            fs::create_directories(dir, ec);
            Child c{Spawn(program, args, dir / "out", dir / "err"), next, dir / "out", std::chrono::steady_clock::now()};
            // 1 << 8 is the usual encoding of a normal exit with status 1, so a level that could
            // not be started reads "crash: the game exited with status 1 without a report".
            if (c.pid <= 0) results[next] = Outcome(levels[next].mode, levels[next].level, "", 1 << 8, false);
            else running.push_back(c);
            ++next;
        }
        // `i` moves on only past a child that stays; erasing one brings the next into the same
        // position.
        for (size_t i = 0; i < running.size();) {
            Child& c = running[i];
            int status = 0;
            bool killed = false;
            // WNOHANG returns 0 at once while the child is running, so a slow level does not hold
            // up the others.
            pid_t got = waitpid(c.pid, &status, WNOHANG);
            const double age = std::chrono::duration<double>(std::chrono::steady_clock::now() - c.started).count();
            if (got == 0 && age > kWallBound) {
                kill(c.pid, SIGKILL);
                // This wait may block, as SIGKILL cannot be caught; it reaps the child and fills
                // `status`.
                got = waitpid(c.pid, &status, 0);
                killed = true;
            }
            if (got != c.pid) {
                ++i;
                continue;
            }
            // `c` refers into `running`, so it has to be used before the erase below.
            results[c.index] = Outcome(levels[c.index].mode, levels[c.index].level, ReadAll(c.out), status, killed);
            running.erase(running.begin() + static_cast<long>(i));
        }
        // Prints from the front only: with levels 0 and 2 done and 1 still running, 2 waits for 1.
        while (printed < levels.size() && results[printed]) {
            std::fprintf(stdout, "%s\n", AutoPlayerReport::Line(*results[printed]).c_str());
            std::fflush(stdout);
            ++printed;
        }
        if (printed < levels.size()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::vector<AutoPlayerReport::Run> runs;
    bool failed = false;
    for (const auto& r : results) {
        // Every slot is filled by now, since the loop above ends only after printing each one.
        runs.push_back(*r);
        failed = failed || !r->failure.empty();
    }
    for (const auto& rate : AutoPlayerReport::Rates(runs)) std::fprintf(stdout, "%s\n", AutoPlayerReport::RateLine(rate).c_str());
    std::fflush(stdout);
    if (!failed) fs::remove_all(root, ec);
    else std::fprintf(stderr, "moto: some levels failed; their logs are under %s\n", root.c_str());
    return failed ? 1 : 0;
}

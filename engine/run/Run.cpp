/*
 * Takes a game from command line to exit status. Flags are parsed and applied first because they
 * decide which data folder is used; that folder is then locked before the log and the store inside
 * it are opened. The engine lives only inside RunEngine, so it is gone before Run closes the
 * store, and the lock, a local of Run, is released last. A failure during this preparation returns
 * a nonzero status and no engine is built.
 */
#include "engine/run/Run.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/CommandLine.h"
#include "engine/core/DataFolderLock.h"
#include "engine/core/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/render/Window.h"
#include "engine/run/EngineAreas.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/store/PlayerPrefs.h"

namespace engine {
namespace {

// Goes to stderr because it is used before the log file is open.
void Say(const RunOptions& options, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", options.program.c_str(), text.c_str());
}

int Fail(const RunOptions& options, int status, const std::string& text) {
    Say(options, text);
    return status;
}

CommandLine ParseArguments(const RunOptions& options) {
    // Parse takes the usual argv layout, so the program name fills slot 0. The pointers borrow
    // strings owned by options.
    std::vector<const char*> argv{options.program.c_str()};
    for (const auto& a : options.arguments) argv.push_back(a.c_str());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

void ApplyFlags(const CommandLine& cl) {
    Debug::SetVerbose(cl.verbose);
    // Empty flags leave the current setting alone. The data path must be set before OpenDataFolder
    // reads it.
    if (!cl.assetRoot.empty()) AssetPaths::SetRoots({cl.assetRoot});
    if (!cl.dataDir.empty()) Application::SetPersistentDataPath(cl.dataDir);
    if (!cl.language.empty()) Application::SetSystemLanguage(cl.language);
}

// Creates and locks the data folder, then opens the log and the store in it.
// 0, or the exit status to stop with.
int OpenDataFolder(const RunOptions& options, DataFolderLock& lock) {
    const std::filesystem::path data = Application::persistentDataPath();
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    if (ec) return Fail(options, kExitFailure, "cannot create the data folder " + data.string() + ": " + ec.message());
    std::string why;
    switch (lock.Acquire(data, &why)) {
        case DataFolderLock::Result::Locked: break;
        case DataFolderLock::Result::Busy:
            return Fail(options, kExitAlreadyRunning,
                        "the game is already running with the data folder " + data.string() +
                            " (close it, or pass another --data-dir)");
        case DataFolderLock::Result::Failed:
            return Fail(options, kExitFailure, "cannot lock the data folder " + data.string() + ": " + why);
    }
    // Opened only under the lock, so a second instance that gets Busy never touches the files of
    // the first.
    Debug::SetLogFile(data / options.logFileName);
    PlayerPrefs::Open(data / options.storeFileName);
    return 0;
}

void RunHeadless(Engine& engine, CommandLine cl, const RunOptions& options) {
    // Without any limit a headless run would do nothing, so the default frame count is filled into
    // this copy of the flags.
    if (!cl.frames && !cl.seconds) cl.frames = options.headlessFrames;
    // The same screen as the window's (720 × 1280 unless --width/--height say otherwise).
    Screen::SetResolution(cl.width, cl.height, false);
    if (cl.frames) engine.RunFrames(*cl.frames);
    if (cl.seconds) engine.RunSeconds(*cl.seconds);
    Debug::Log("Headless run finished after " + std::to_string(Time::frameCount()) + " frames");
}

// The window loop when a window opens, otherwise headless. The exit status.
int RunLoop(Engine& engine, const CommandLine& cl, const RunOptions& options) {
    if (!cl.headless) {
        WindowOptions window;
        window.width = cl.width;
        window.height = cl.height;
        window.title = options.windowTitle;
        window.frames = cl.frames;
        window.seconds = cl.seconds;
        window.screenshot = cl.screenshot;
        int status = 0;
        if (RunWindow(engine, window, status)) return status;
        // RunHeadless writes no screenshot, so a requested one turns the missing window into a
        // failure instead of a fallback.
        if (!cl.screenshot.empty()) {
            Debug::LogError("No window could be opened, so the screenshot " + cl.screenshot + " cannot be taken");
            return kExitFailure;
        }
        Debug::Log("No display: running headless (pass --headless to skip this check)");
    }
    RunHeadless(engine, cl, options);
    return 0;
}

int RunEngine(const CommandLine& cl, const RunOptions& options, const std::function<void()>& registerGame) {
    Engine engine(EngineOptions{1.0f / 60.0f, cl.seed});
    // The store is still open whenever this runs, because Run closes it only after RunEngine
    // returns.
    engine.AddHook(Engine::HookPoint::Quit, [] { PlayerPrefs::Save(); });
    RegisterEngineAreas();
    if (registerGame) registerGame();
    const int status = RunLoop(engine, cl, options);
    // The window loop ends on a frame or time limit without calling Quit; this call makes the save
    // hook run then too.
    engine.Quit();
    return status;
}

}  // namespace

int Run(const RunOptions& options, const std::function<void()>& registerGame) {
    const CommandLine cl = ParseArguments(options);
    if (cl.help) {
        std::printf("%s", CommandLine::Usage(options.program).c_str());
        return 0;
    }
    // All bad flags are reported at once, before any folder is touched.
    if (!cl.errors.empty()) {
        for (const auto& e : cl.errors) Say(options, e);
        std::fprintf(stderr, "%s", CommandLine::Usage(options.program).c_str());
        return kExitUsage;
    }
    ApplyFlags(cl);
    DataFolderLock lock;
    if (const int status = OpenDataFolder(options, lock); status != 0) return status;
    const int status = RunEngine(cl, options, registerGame);
    PlayerPrefs::Close();
    Debug::SetLogFile({});
    return status;
}

}  // namespace engine

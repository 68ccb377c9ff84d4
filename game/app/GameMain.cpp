#include "app/GameMain.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AdPlatformLink.h"
#include "app/GameScenes.h"
#include "app/RemoteParamsStarter.h"
#include "app/standalone/StandaloneAdClient.h"
#include "base/TovuApplication.h"
#include "devtools/AutoPlayer.h"
#include "devtools/AutoPlayerSuite.h"
#include "engine/platform/DelayedWorker.h"
#include "engine/net/WebRequestManager.h"
#include "engine/run/Run.h"
#include "services/SDKController.h"

namespace {

// Takes the game's own "NAME VALUE" flag out of the flags (the rest go to
// the engine); false when the value is missing.
bool TakeValueFlag(std::vector<std::string>& args, const char* name, std::string& value) {
    for (size_t i = 0; i < args.size();) {
        if (args[i] != name) {
            ++i;
            continue;
        }
        if (i + 1 >= args.size()) return false;
        value = args[i + 1];
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    }
    return true;
}

// The engine flags a level's own process gets besides its data folder and seed.
std::vector<std::string> PassThrough(std::vector<std::string> args) {
    for (const char* own : {"--seed", "--data-dir"}) {
        std::string dropped;
        TakeValueFlag(args, own, dropped);
    }
    std::erase(args, std::string("--headless"));
    return args;
}

}  // namespace

int RunGame(int argc, char** argv) {
    engine::RunOptions options;
    options.program = "moto";
    options.windowTitle = "Moto Racer";
    options.logFileName = "moto.log";
    options.arguments.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string adPlatformUrl;
    if (!TakeValueFlag(options.arguments, "--ad-platform", adPlatformUrl)) {
        std::fprintf(stderr, "moto: --ad-platform needs an address (http://host:port, or \"embedded\")\n");
        return engine::kExitUsage;
    }
    // Asks the configuration service for the remote parameters at start-up.
    std::string remoteParamsUrl;
    if (!TakeValueFlag(options.arguments, "--remote-params", remoteParamsUrl) ||
        (!remoteParamsUrl.empty() && remoteParamsUrl != "embedded" &&
         !TovuApplication::IsAllowedRemoteParamsHost(remoteParamsUrl))) {
        std::fprintf(stderr,
                     "moto: --remote-params needs an https address (http only on loopback), or \"embedded\"\n");
        return engine::kExitUsage;
    }
    RemoteParamsStarter::SetCommandLineUrl(remoteParamsUrl);
    AutoPlayerOptions autoplay;
    if (std::string why; !AutoPlayerOptions::Take(options.arguments, autoplay, why)) {
        std::fprintf(stderr, "moto: %s\n", why.c_str());
        return engine::kExitUsage;
    }
    if (autoplay.all) {
        std::error_code ec;
        const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
        return AutoPlayerSuite::Run(ec ? std::string(argv[0]) : self.string(), autoplay, PassThrough(options.arguments));
    }
    if (autoplay.any()) {
        options.headlessFrames = 60 * 60 * 60;  // a backstop far beyond any run's bound
        if (std::find(options.arguments.begin(), options.arguments.end(), "--seed") == options.arguments.end())
            options.arguments.insert(options.arguments.end(), {"--seed", std::to_string(autoplay.seed)});
        // Headless, the stand-ins answer by game time: a seed replays frame for frame.
        if (autoplay.headless) {
            engine::DelayedWorker::UseSteppedClock(true);
            engine::WebRequestManager::SettleEveryPoll(true);
        }
    }
    std::unique_ptr<AutoPlayer> player;
    // Lives until the loop is over: the embedded ad platform serves meanwhile.
    AdPlatformLink adPlatform;
    const int status = engine::Run(options, [&] {
        adPlatform.Open(adPlatformUrl);
        StandaloneAdClient::Install(SDKController::settings());
        RegisterGameScenes();
        StartFirstScene();
        if (autoplay.list) AutoPlayerSuite::AttachLister();
        if (autoplay.one) {
            player = std::make_unique<AutoPlayer>(autoplay);
            player->Attach();
        }
    });
    if (!player) return status;
    if (!player->done()) {
        AutoPlayerReport::Run run = player->run();
        run.failure = "hang: the game stopped before the run ended";
        std::fprintf(stdout, "%s\n", AutoPlayerReport::Line(run).c_str());
        return engine::kExitFailure;
    }
    return status != 0 ? status : player->exitStatus();
}

#include "app/GameMain.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/AdPlatformLink.h"
#include "app/GameScenes.h"
#include "app/RemoteParamsStarter.h"
#include "app/standalone/StandaloneAdClient.h"
#include "base/TovuApplication.h"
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
    // Lives until the loop is over: the embedded ad platform serves meanwhile.
    AdPlatformLink adPlatform;
    return engine::Run(options, [&adPlatform, &adPlatformUrl] {
        adPlatform.Open(adPlatformUrl);
        StandaloneAdClient::Install(SDKController::settings());
        RegisterGameScenes();
        StartFirstScene();
    });
}

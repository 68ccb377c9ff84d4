#include "app/GameMain.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/AdPlatformLink.h"
#include "app/GameScenes.h"
#include "engine/run/Run.h"

namespace {

// Takes the game's own "--ad-platform URL" out of the flags (the rest go to
// the engine); false when the address is missing.
bool TakeAdPlatformFlag(std::vector<std::string>& args, std::string& url) {
    for (size_t i = 0; i < args.size();) {
        if (args[i] != "--ad-platform") {
            ++i;
            continue;
        }
        if (i + 1 >= args.size()) return false;
        url = args[i + 1];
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
    if (!TakeAdPlatformFlag(options.arguments, adPlatformUrl)) {
        std::fprintf(stderr, "moto: --ad-platform needs an address (http://host:port, or \"embedded\")\n");
        return engine::kExitUsage;
    }
    // Lives until the loop is over: the embedded ad platform serves meanwhile.
    AdPlatformLink adPlatform;
    return engine::Run(options, [&adPlatform, &adPlatformUrl] {
        adPlatform.Open(adPlatformUrl);
        RegisterGameScenes();
        StartFirstScene();
    });
}

#include "app/GameMain.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/CommandLine.h"
#include "engine/scene/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "app/AdPlatformLink.h"
#include "app/GameScenes.h"

namespace {

// Takes the game's own "--ad-platform URL" out of the flags (the rest go to
// the engine's parser); an empty text when it is not given.
std::string TakeAdPlatformFlag(std::vector<char*>& args, std::vector<std::string>& errors) {
    std::string url;
    for (size_t i = 1; i < args.size();) {
        if (std::string(args[i]) != "--ad-platform") {
            ++i;
            continue;
        }
        if (i + 1 >= args.size()) {
            errors.push_back("--ad-platform needs an address");
            args.erase(args.begin() + static_cast<long>(i));
            continue;
        }
        url = args[i + 1];
        args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    }
    return url;
}

}  // namespace

int RunGame(int argc, char** argv) {
    using namespace engine;
    std::vector<char*> args(argv, argv + argc);
    std::vector<std::string> ownErrors;
    const std::string adPlatformUrl = TakeAdPlatformFlag(args, ownErrors);
    CommandLine cl = CommandLine::Parse(static_cast<int>(args.size()), args.data());
    cl.errors.insert(cl.errors.end(), ownErrors.begin(), ownErrors.end());
    static const char* kOwnUsage =
        "  --ad-platform URL    the ad-platform server (default: the settings; \"embedded\" runs one in the game)\n";
    if (cl.help) {
        std::printf("%s%s", CommandLine::Usage("moto").c_str(), kOwnUsage);
        return 0;
    }
    if (!cl.errors.empty()) {
        for (const auto& e : cl.errors) std::fprintf(stderr, "moto: %s\n", e.c_str());
        std::fprintf(stderr, "%s", CommandLine::Usage("moto").c_str());
        return 2;
    }
    Debug::SetVerbose(cl.verbose);
    if (!cl.assetRoot.empty()) AssetPaths::SetRoots({cl.assetRoot});
    if (!cl.dataDir.empty()) Application::SetPersistentDataPath(cl.dataDir);
    if (!cl.language.empty()) Application::SetSystemLanguage(cl.language);
    std::error_code ec;
    std::filesystem::path data = Application::persistentDataPath();
    std::filesystem::create_directories(data, ec);
    if (ec) {
        std::fprintf(stderr, "moto: cannot create the data folder %s: %s\n", data.c_str(), ec.message().c_str());
        return 1;
    }
    Debug::SetLogFile(data / "moto.log");
    PlayerPrefs::Open(data / "prefs.sqlite");
    AdPlatformLink adPlatform;
    adPlatform.Open(adPlatformUrl);

    int status = 0;
    {
        Engine engine(EngineOptions{1.0f / 60.0f, cl.seed});
        engine.AddHook(Engine::HookPoint::Quit, [] { PlayerPrefs::Save(); });
        RegisterGameScenes();
        StartFirstScene();
        bool windowed = !cl.headless;
        if (windowed && !RunWindowed(engine, cl, status)) {
            Debug::Log("No display: running headless (pass --headless to skip this check)");
            windowed = false;
        }
        if (!windowed) {
            if (!cl.frames && !cl.seconds) cl.frames = 600;
            if (cl.frames) engine.RunFrames(*cl.frames);
            if (cl.seconds) engine.RunSeconds(*cl.seconds);
            Debug::Log("Headless run finished after " + std::to_string(Time::frameCount()) + " frames");
        }
        engine.Quit();
    }
    PlayerPrefs::Close();
    return status;
}

// ad-platform-server: the ad platform's stand-in, for tests and manual play.
//   ad-platform-server [--port N] [--host ADDRESS] [--settings FILE]
//                      [--activity-img URL --activity-jump URL]
//                      [--documents DIR]
// DIR is served as a static file host (the remote-parameter documents).
// The package id and signing key come from the game's settings file.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "AdPlatformServer.h"

namespace {

// A signal handler receives no context, so this global is its only way to the server that lives in
// main. It is null until that server exists.
adplatform::AdPlatformServer* gServer = nullptr;

void OnSignal(int) {
    if (gServer) gServer->Stop();
}

int Usage() {
    std::fprintf(stderr,
                 "usage: ad-platform-server [--port N] [--host ADDRESS] [--settings FILE]\n"
                 "                          [--activity-img URL] [--activity-jump URL] [--documents DIR]\n");
    return 2;
}

// Fills packageId and signKey, and returns true only when both are non-empty. A missing key falls
// back to "", which the last line rejects.
bool ReadSettings(const std::string& file, adplatform::ServerOptions& options) {
    std::ifstream in(file);
    if (!in) return false;
    // With exceptions off, malformed text gives a discarded value. That is not an object, so the
    // next check turns it away along with valid JSON of another kind, such as an array.
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object()) return false;
    options.packageId = settings.value("package_id", "");
    options.signKey = settings.value("sign", "");
    return !options.packageId.empty() && !options.signKey.empty();
}

}  // namespace

int main(int argc, char** argv) {
    int port = 8080;
    std::string host = "127.0.0.1";
    std::string settings = MOTO_AD_PLATFORM_SETTINGS;
    adplatform::ServerOptions options;
    std::string documents = MOTO_AD_PLATFORM_DOCUMENTS;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option takes a value, so a flag in last place ends in the usage text whatever its
        // name. The check also keeps the argv[++i] below in range.
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--port") {
            // atoi gives 0 for text such as "abc", which the lower bound then refuses.
            port = std::atoi(value.c_str());
            if (port <= 0 || port > 65535) return Usage();
        } else if (arg == "--host") {
            host = value;
        } else if (arg == "--settings") {
            settings = value;
        } else if (arg == "--activity-img") {
            options.activityImgUrl = value;
        } else if (arg == "--documents") {
            documents = value;
        } else if (arg == "--activity-jump") {
            options.activityJumpUrl = value;
        } else {
            return Usage();
        }
    }
    // Runs after the loop because --settings may have replaced the default path.
    if (!ReadSettings(settings, options)) {
        std::fprintf(stderr, "ad-platform-server: %s has no usable package_id and sign\n", settings.c_str());
        return 1;
    }
    adplatform::AdPlatformServer server(options);
    server.ServeDocuments(documents);
    // Set before the handlers are installed, so a signal that arrives in between finds the server.
    gServer = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::fprintf(stderr, "ad-platform-server: package %s on http://%s:%d\n", options.packageId.c_str(), host.c_str(),
                 port);
    if (!server.Run(host, port)) {
        std::fprintf(stderr, "ad-platform-server: cannot listen on %s:%d\n", host.c_str(), port);
        return 1;
    }
    return 0;
}

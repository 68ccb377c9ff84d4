/*
 * Chooses the address the bridge uses for its remote parameters and starts the request when one is
 * wanted. A static State keeps the two addresses handed in from outside, and HostUrl weighs them
 * against the settings at each call. OnBridgeReady copies the result into the bridge, so both
 * setters have to run before it.
 */
#include "app/RemoteParamsStarter.h"

#include <filesystem>

#include "base/TovuApplication.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "services/OnlineServiceSettings.h"
#include "services/SDKController.h"

namespace {

struct State {
    std::string commandLineUrl;
    std::string embeddedUrl;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void RemoteParamsStarter::SetCommandLineUrl(std::string url) { S().commandLineUrl = std::move(url); }

void RemoteParamsStarter::SetEmbeddedUrl(std::string url) { S().embeddedUrl = std::move(url); }

std::string RemoteParamsStarter::DocumentsFolder() {
    for (const std::filesystem::path& root : engine::AssetPaths::Roots()) {
        std::error_code ec;
        if (std::filesystem::is_directory(root / kDocumentsFolder, ec)) return (root / kDocumentsFolder).string();
    }
    return {};
}

bool RemoteParamsStarter::Wanted() {
    // A command-line address is enough by itself: it starts the request even with the settings
    // switch off.
    return !S().commandLineUrl.empty() || SDKController::settings().remoteParamsAtStart;
}

std::string RemoteParamsStarter::HostUrl() {
    const std::string& wanted =
        S().commandLineUrl.empty() ? SDKController::settings().remoteParamsUrl : S().commandLineUrl;
    if (wanted != OnlineServiceSettings::kEmbedded) return wanted;
    if (S().embeddedUrl.empty())
        engine::Debug::LogError("RemoteParams: \"embedded\" asked for, but the embedded ad platform is not running");
    return S().embeddedUrl;
}

bool RemoteParamsStarter::OnBridgeReady(TovuApplication& bridge) {
    // Set before the test, so the bridge knows its address even when no request starts here.
    bridge.remoteParamsHost = HostUrl();
    if (!Wanted()) return false;
    engine::Debug::Log("RemoteParams: asking " + bridge.remoteParamsHost + " for the remote parameters");
    bridge.DoRequestRemoteParams();
    return true;
}

void RemoteParamsStarter::ResetForTests() { S() = State{}; }

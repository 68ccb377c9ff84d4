/*
 * Settles which server address the online services use and, if that is the embedded one, runs the
 * server inside this process. Open writes the result into the shared settings of SDKController, so
 * it has to run before those services read their address. The link owns the server, which stops
 * when the link is destroyed.
 */
#include "app/AdPlatformLink.h"

#include "AdPlatformServer.h"
#include "app/RemoteParamsStarter.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "services/SDKController.h"

namespace {

// The "url" of the player's override file, when there is one.
std::string OverrideUrl() {
    const std::filesystem::path file =
        std::filesystem::path(engine::Application::persistentDataPath()) / AdPlatformLink::kOverrideFile;
    // No file is the ordinary case and passes without a log entry.
    if (!engine::Files::IsFile(file)) return {};
    const std::optional<std::string> text = engine::Files::ReadText(file);
    // Parsing is told not to throw; malformed text gives a value that is no object and ends in the
    // error below.
    const engine::Json json = text ? engine::Json::parse(*text, nullptr, false) : engine::Json();
    if (!json.is_object() || !json.contains("url") || !json["url"].is_string()) {
        engine::Debug::LogError(std::string("AdPlatformLink: ") + AdPlatformLink::kOverrideFile +
                                " has no text \"url\"; the shipped address stays");
        return {};
    }
    return json["url"].get<std::string>();
}

}  // namespace

AdPlatformLink::AdPlatformLink() = default;

AdPlatformLink::~AdPlatformLink() {
    if (server_) server_->Stop();
}

const std::string& AdPlatformLink::url() const { return SDKController::url(); }

bool AdPlatformLink::Open(const std::string& commandLineUrl) {
    OnlineServiceSettings& settings = SDKController::settings();
    std::string wanted = commandLineUrl.empty() ? OverrideUrl() : commandLineUrl;
    if (!wanted.empty()) {
        // The address is tried on separate settings, so a rejected one leaves the current address
        // untouched.
        OnlineServiceSettings probe = OnlineServiceSettings::FromJson(engine::Json{{"url", wanted}}, nullptr);
        if (probe.url.empty()) {
            engine::Debug::LogError("AdPlatformLink: \"" + wanted + "\" is no http(s) address; the shipped one stays");
        } else {
            settings.url = probe.url;
        }
    }
    if (!settings.usesEmbeddedServer()) {
        engine::Debug::Log("AdPlatformLink: ad platform at " + settings.url);
        // True means here that an address is chosen; nothing has been contacted.
        return true;
    }
    adplatform::ServerOptions options;
    options.packageId = settings.packageId;
    options.signKey = settings.sign;
    // The configuration service's documents are served from the assets.
    server_ = std::make_unique<adplatform::AdPlatformServer>(options);
    // The documents are set before the server starts, so they are in place for its first request.
    server_->ServeDocuments(RemoteParamsStarter::DocumentsFolder());
    // Port 0 lets the system pick a free port, which is why the address is read from the server
    // afterwards.
    if (!server_->Start("127.0.0.1", 0)) {
        engine::Debug::LogError("AdPlatformLink: the embedded ad platform cannot listen on loopback");
        // Dropping the server makes embedded() report false again.
        server_.reset();
        settings.url.clear();
        return false;
    }
    settings.url = server_->baseUrl();
    RemoteParamsStarter::SetEmbeddedUrl(server_->baseUrl());
    engine::Debug::Log("AdPlatformLink: embedded ad platform at " + settings.url);
    return true;
}

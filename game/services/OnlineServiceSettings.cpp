#include "services/OnlineServiceSettings.h"

#include <regex>

#include "engine/core/Log.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Resources.h"

namespace {

// Reads `key` into `out` when it is a text matching `form`.
void ReadText(const engine::Json& json, const char* key, const char* form, std::string& out,
              std::vector<std::string>* problems) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string() || !std::regex_match(it->get<std::string>(), std::regex(form))) {
        if (problems) problems->push_back(std::string("\"") + key + "\" is missing or not of the expected form");
        return;
    }
    out = it->get<std::string>();
}

}  // namespace

OnlineServiceSettings OnlineServiceSettings::FromJson(const engine::Json& json, std::vector<std::string>* problems) {
    OnlineServiceSettings s;
    if (!json.is_object()) {
        if (problems) problems->push_back("the settings are not a JSON object");
        return s;
    }
    ReadText(json, "url", R"(embedded|https?://[A-Za-z0-9.\-]+(:[0-9]{1,5})?(/[A-Za-z0-9._~\-/]*[A-Za-z0-9._~\-])?)", s.url,
             problems);
    ReadText(json, "package_id", "[0-9]{3}", s.packageId, problems);
    ReadText(json, "sign", "[0-9a-f]{32}", s.sign, problems);
    ReadText(json, "placement_rewardvideo_all", "b[0-9a-f]{13}", s.placementId, problems);
    ReadText(json, "ad_app_id", "a[0-9a-f]{13}", s.adAppId, problems);
    ReadText(json, "ad_app_key", "a[0-9a-f]{32}", s.adAppKey, problems);
    ReadText(json, "tap_client_id", "[0-9a-z]{18}", s.tapClientId, problems);
    ReadText(json, "tap_client_token", "[0-9A-Za-z]{40}", s.tapClientToken, problems);
    const auto timeout = json.find("request_timeout_seconds");
    if (timeout != json.end()) {
        if (timeout->is_number_integer() && timeout->get<int>() > 0 && timeout->get<int>() <= 120)
            s.requestTimeoutSeconds = timeout->get<int>();
        else if (problems)
            problems->push_back("\"request_timeout_seconds\" is not a whole number of seconds from 1 to 120");
    }
    return s;
}

OnlineServiceSettings OnlineServiceSettings::Load() {
    auto asset = engine::Resources::Load<engine::JsonAsset>(kAssetPath);
    if (!asset) {
        engine::Debug::LogError(std::string("OnlineServiceSettings: no settings asset \"") + kAssetPath +
                                "\"; the online services stay off");
        return {};
    }
    std::vector<std::string> problems;
    OnlineServiceSettings s = FromJson(asset->data, &problems);
    for (const std::string& p : problems) engine::Debug::LogError("OnlineServiceSettings: " + p);
    return s;
}

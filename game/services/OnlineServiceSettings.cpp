/*
 * Builds the online-service settings from a JSON object, entry by entry, starting from the
 * struct's defaults. Each reader changes its target only after the value has passed its check, so
 * one bad entry leaves the others usable. Complaints are gathered in an optional list; Load
 * supplies one and logs it, while a null list keeps the readers silent.
 */
#include "services/OnlineServiceSettings.h"

#include <optional>
#include <regex>

#include "engine/core/Log.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Resources.h"

namespace {

// Reads `key` into `out` when it is a text matching `form`.
void ReadText(const engine::Json& json, const char* key, const char* form, std::string& out,
              std::vector<std::string>* problems) {
    const auto it = json.find(key);
    // regex_match must cover the whole text, so the forms need no anchors and a longer text with a
    // valid part fails. On failure `out` keeps what it held, which for a fresh settings object is
    // an empty string.
    if (it == json.end() || !it->is_string() || !std::regex_match(it->get<std::string>(), std::regex(form))) {
        if (problems) problems->push_back(std::string("\"") + key + "\" is missing or not of the expected form");
        return;
    }
    out = it->get<std::string>();
}

// Reads an optional whole number of seconds from `min` to `max`.
void ReadSeconds(const engine::Json& json, const char* key, int min, int max, float& out,
                 std::vector<std::string>* problems) {
    const auto it = json.find(key);
    // An absent key is not a problem: the default stays, for instance 5 s for the countdown.
    if (it == json.end()) return;
    // Both ends are allowed, but only JSON integers count: with 0 to 60, the values 0 and 60 pass,
    // while 61 and 5.0 are reported.
    if (it->is_number_integer() && it->get<int>() >= min && it->get<int>() <= max) {
        out = static_cast<float>(it->get<int>());
        return;
    }
    if (problems)
        problems->push_back(std::string("\"") + key + "\" is not a whole number of seconds from " +
                            std::to_string(min) + " to " + std::to_string(max));
}

// Reads an optional text naming one value of an order.
template <class Order, class Parse>
void ReadOrder(const engine::Json& json, const char* key, Parse parse, Order& out,
               std::vector<std::string>* problems) {
    const auto it = json.find(key);
    if (it == json.end()) return;
    // Anything but a string becomes nullopt, the same as a name the parser does not know, so both
    // are reported and the default order stays.
    const std::optional<Order> order = it->is_string() ? parse(it->get<std::string>()) : std::nullopt;
    if (order)
        out = *order;
    else if (problems)
        problems->push_back(std::string("\"") + key + "\" names no known order");
}

void ReadAdStandIn(const engine::Json& json, OnlineServiceSettings& s, std::vector<std::string>* problems) {
    using Client = OnlineServiceSettings::AdClient;
    ReadOrder(json, "ad_playback_order", &Client::ParsePlaybackOrder, s.adPlaybackOrder, problems);
    ReadOrder(json, "ad_interstitial_order", &Client::ParseInterstitialOrder, s.adInterstitialOrder, problems);
    ReadSeconds(json, "ad_countdown_seconds", 0, 60, s.adCountdownSeconds, problems);
    ReadSeconds(json, "ad_auto_close_seconds", 0, 600, s.adAutoCloseSeconds, problems);
}

void ReadRemoteParams(const engine::Json& json, OnlineServiceSettings& s, std::vector<std::string>* problems) {
    // Unlike the texts read directly in FromJson, this one may be absent without a complaint.
    // Plain http matches only with a loopback host; other hosts need https.
    if (json.contains("remote_params_url"))
        ReadText(json, "remote_params_url",
                 R"(embedded|https://[A-Za-z0-9.\-]+(:[0-9]{1,5})?(/[A-Za-z0-9._~\-/]*)?|http://(127\.0\.0\.1|localhost)(:[0-9]{1,5})?(/[A-Za-z0-9._~\-/]*)?)",
                 s.remoteParamsUrl, problems);
    const auto start = json.find("remote_params_at_start");
    if (start == json.end()) return;
    // Only a JSON boolean counts; 1 or "true" is reported and the start-up request stays off.
    if (start->is_boolean())
        s.remoteParamsAtStart = start->get<bool>();
    else if (problems)
        problems->push_back("\"remote_params_at_start\" is not true or false");
}

}  // namespace

OnlineServiceSettings OnlineServiceSettings::FromJson(const engine::Json& json, std::vector<std::string>* problems) {
    OnlineServiceSettings s;
    if (!json.is_object()) {
        if (problems) problems->push_back("the settings are not a JSON object");
        return s;
    }
    // The form refuses a trailing slash because request paths such as kLoginPath begin with one: a
    // base ending in /api passes, one ending in /api/ does not.
    ReadText(json, "url", R"(embedded|https?://[A-Za-z0-9.\-]+(:[0-9]{1,5})?(/[A-Za-z0-9._~\-/]*[A-Za-z0-9._~\-])?)", s.url,
             problems);
    // Digits must still come as a JSON string: "123" passes, the number 123 does not.
    ReadText(json, "package_id", "[0-9]{3}", s.packageId, problems);
    ReadText(json, "sign", "[0-9a-f]{32}", s.sign, problems);
    ReadText(json, "placement_rewardvideo_all", "b[0-9a-f]{13}", s.placementId, problems);
    ReadText(json, "ad_app_id", "a[0-9a-f]{13}", s.adAppId, problems);
    ReadText(json, "ad_app_key", "a[0-9a-f]{32}", s.adAppKey, problems);
    ReadText(json, "tap_client_id", "[0-9a-z]{18}", s.tapClientId, problems);
    ReadText(json, "tap_client_token", "[0-9A-Za-z]{40}", s.tapClientToken, problems);
    const auto timeout = json.find("request_timeout_seconds");
    if (timeout != json.end()) {
        // The values 1 and 120 pass; 0, 121 and 2.5 are reported and keep the default of 10 s.
        if (timeout->is_number_integer() && timeout->get<int>() > 0 && timeout->get<int>() <= 120)
            s.requestTimeoutSeconds = timeout->get<int>();
        else if (problems)
            problems->push_back("\"request_timeout_seconds\" is not a whole number of seconds from 1 to 120");
    }
    ReadAdStandIn(json, s, problems);
    ReadRemoteParams(json, s, problems);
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
    // Problems do not stop the load: the entries that passed are still returned.
    for (const std::string& p : problems) engine::Debug::LogError("OnlineServiceSettings: " + p);
    return s;
}

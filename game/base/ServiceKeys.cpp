/*
 * Turns the settings asset into one cached ServiceKeys value. Current loads the asset on first use
 * and hands its data to FromJson, which reads each field through the required or the optional
 * reader. A failed load is cached as well, so there is no second attempt until ResetForTests
 * clears the cache.
 */
#include "base/ServiceKeys.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Resources.h"

namespace {

std::optional<ServiceKeys>& Cached() {
    static std::optional<ServiceKeys> keys;
    return keys;
}

std::string ReadKey(const engine::Json& data, const char* field) {
    const auto it = data.find(field);
    // The type is tested before get_ref, which throws when the value is not a string. An empty
    // text counts as missing.
    if (it != data.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
        return it->get<std::string>();
    engine::Debug::LogError(std::string("ServiceKeys: field \"") + field + "\" is missing or not a text; the service runs without it");
    return {};
}

// An absent or empty field is accepted silently; only a value of another type is logged.
std::string ReadOptionalKey(const engine::Json& data, const char* field) {
    const auto it = data.find(field);
    if (it == data.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    engine::Debug::LogError(std::string("ServiceKeys: field \"") + field + "\" is not a text; it is left empty");
    return {};
}

}  // namespace

ServiceKeys ServiceKeys::FromJson(const engine::Json& data) {
    // Stops here so that a bad asset logs one error rather than one for each required field.
    if (!data.is_object()) {
        engine::Debug::LogError("ServiceKeys: the settings asset is not a JSON object; the services run without keys");
        return {};
    }
    ServiceKeys keys;
    keys.moreGameApiKey = ReadKey(data, "moreGameApiKey");
    keys.analyticsAppKey = ReadKey(data, "analyticsAppKey");
    keys.crashReportAppId = ReadKey(data, "crashReportAppId");
    keys.interstitialAdSlotId = ReadOptionalKey(data, "interstitialAdSlotId");
    keys.rewardVideoAdSlotId = ReadOptionalKey(data, "rewardVideoAdSlotId");
    return keys;
}

const ServiceKeys& ServiceKeys::Current() {
    auto& keys = Cached();
    if (!keys) {
        auto asset = engine::Resources::Load<engine::JsonAsset>("ServiceKeys");
        if (asset) {
            keys = FromJson(asset->data);
        } else {
            engine::Debug::LogError("ServiceKeys: the settings asset is missing; the services run without keys");
            keys = ServiceKeys{};
        }
    }
    // Both branches above fill the cache, so it holds a value here. The returned reference lasts
    // until ResetForTests.
    return *keys;
}

void ServiceKeys::ResetForTests() { Cached().reset(); }

/*
 * Builds a channel's product list from two JSON files: the catalogue shipped with the game and a
 * received one that takes precedence while its product ids match the shipped ones. Merge() lays
 * received entries over the shipped catalogue, stores the result and marks the cached list and map
 * as stale. The next call for either rebuilds it, and the map is filled from the list.
 */
#include "base/IapCatalogue.h"

#include <cctype>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kNotConfigured = "Not configured";

// Parsing runs with exceptions off, so missing and malformed text both come back as nullopt. Valid
// JSON need not be an object; callers that need one test for it.
std::optional<engine::Json> Parse(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    engine::Json json = engine::Json::parse(*text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

std::optional<std::string> ReadFile(const std::string& path) {
    // The error_code overload keeps a failed file query from throwing; a missing file or a
    // directory gives nullopt.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return engine::AssetPaths::ReadText(path);
}

// "p1m": the count is the digit at position 1, the unit the letter at 2. A
// text too short or without a digit leaves the period unset.
void ReadPeriod(const engine::Json& entry, const char* member, int& unit, int& count, const std::string& id) {
    const auto it = entry.find(member);
    if (it == entry.end()) return;
    // A member that is not a string becomes empty text and so ends in the error below, while an
    // absent member is skipped silently.
    std::string text = it->is_string() ? it->get<std::string>() : std::string();
    // The unsigned char cast is needed because tolower is undefined for negative char values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text.size() < 3 || !std::isdigit(static_cast<unsigned char>(text[1]))) {
        engine::Debug::LogError("IapCatalogue: product \"" + id + "\" has an unreadable " + member + "; left unset");
        return;
    }
    // For "P3D", lowered to "p3d", the count is 3 and the unit 'd' gives 0.
    count = text[1] - '0';
    unit = IapCatalogue::unitToIndex(text[2]);
}

std::string TextOr(const engine::Json& entry, const char* member) {
    const auto it = entry.find(member);
    if (it == entry.end()) return kNotConfigured;
    // Other JSON types are kept as their JSON text, so a price given as the number 5 reads "5".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

IapCatalogue::IapCatalogue(std::string channelName, std::string shippedPath, std::string receivedPath)
    : channelName_(std::move(channelName)), shippedPath_(std::move(shippedPath)), receivedPath_(std::move(receivedPath)) {}

// Expects a lower-case letter; anything but d, w or m falls into index 3.
int IapCatalogue::unitToIndex(char unit) {
    switch (unit) {
        case 'd': return 0;
        case 'w': return 1;
        case 'm': return 2;
        default: return 3;
    }
}

IapCatalogue::IapProduct IapCatalogue::MakeProduct(const std::string& productId, const engine::Json& entry) {
    IapProduct p;
    // Placeholders are set first, so an entry that is not an object still gives a product with its
    // id and raw JSON.
    p.mDescription = p.mPrice = p.mTitle = kNotConfigured;
    p.mProductId = productId;
    p.mOriginalJson = entry.dump();
    if (!entry.is_object()) return p;
    p.mPrice = TextOr(entry, "price");
    p.mTitle = TextOr(entry, "title");
    p.mDescription = TextOr(entry, "description");
    ReadPeriod(entry, "freeTrialPeriod", p.mFreeTrialPeriod_unit, p.mFreeTrialPeriod_numberOfUnits, productId);
    ReadPeriod(entry, "subscriptionPeriod", p.mSubscriptionPeriod_unit, p.mSubscriptionPeriod_numberOfUnits, productId);
    return p;
}

std::optional<std::string> IapCatalogue::localIapProductInfoJson() const {
    // Tested before the join, because joining an absolute path would drop the streaming assets
    // folder.
    if (!engine::AssetPaths::IsSafeRelative(shippedPath_)) return std::nullopt;
    const auto file = std::filesystem::path(engine::Application::streamingAssetsPath()) / shippedPath_;
    std::optional<std::string> text = ReadFile(file.string());
    if (!text || text->empty()) return std::nullopt;
    return text;
}

// Deletes the received file when it no longer fits the shipped catalogue, or when either one
// cannot be parsed.
void IapCatalogue::verifyNetIapProductInfo() {
    std::optional<std::string> received = ReadFile(receivedPath_);
    if (!received) return;
    const std::optional<engine::Json> net = Parse(received);
    const std::optional<engine::Json> local = Parse(localIapProductInfoJson());
    bool keep = net && local && net->size() == local->size() && net->is_array() == local->is_array();
    // With equal sizes, finding each shipped key in the received file proves the key sets equal.
    // Shipped {a, b} against received {a, c} passes the size test but fails on b.
    if (keep && local->is_object())
        for (const auto& [key, value] : local->items())
            if (!net->contains(key)) keep = false;
    if (!keep) {
        std::error_code ec;
        std::filesystem::remove(receivedPath_, ec);
    }
}

const std::vector<IapCatalogue::IapProduct>& IapCatalogue::IapProdcuts() {
    if (!listDirty_) return list_;
    list_.clear();
    // Cleared before loading, so a failure leaves an empty list that is neither retried nor logged
    // again until a Merge() succeeds.
    listDirty_ = false;
    // Must run before the read below, so that a file it deletes gives way to the shipped
    // catalogue.
    verifyNetIapProductInfo();
    std::optional<std::string> text = ReadFile(receivedPath_);
    if (!text) text = localIapProductInfoJson();
    if (!text) {
        engine::Debug::LogError("StreamingAssets/ChannelProfile 中 【" + channelName_ + "】 的渠道信息缺失，请检查！");
        return list_;
    }
    const std::optional<engine::Json> doc = Parse(text);
    if (!doc || !doc->is_object()) {
        engine::Debug::LogError("IapCatalogue: the catalogue of channel " + channelName_ + " is not a JSON object");
        return list_;
    }
    for (const auto& [key, value] : doc->items()) list_.push_back(MakeProduct(key, value));
    return list_;
}

// Has its own stale flag, since the list may already have been rebuilt while the map still holds
// old products.
const std::map<std::string, IapCatalogue::IapProduct>& IapCatalogue::IapProdcutsMap() {
    if (!mapDirty_) return map_;
    map_.clear();
    mapDirty_ = false;
    for (const IapProduct& p : IapProdcuts()) map_[p.mProductId] = p;
    return map_;
}

bool IapCatalogue::Merge(const std::string& receivedJson) {
    const std::optional<engine::Json> received = Parse(receivedJson);
    std::optional<engine::Json> merged = Parse(localIapProductInfoJson());
    if (!received || !received->is_object() || !merged || !merged->is_object()) {
        engine::Debug::LogError("IapCatalogue: a received or the shipped catalogue is unreadable; nothing stored");
        return false;
    }
    // Only shipped ids survive, and each match replaces the whole entry: shipped {a:1, b:2} with
    // received {b:3, c:4} gives {a:1, b:3}. The key set thus stays equal to the shipped one, which
    // verifyNetIapProductInfo() demands.
    for (auto& [key, value] : merged->items())
        if (const auto it = received->find(key); it != received->end()) value = *it;
    if (!engine::Files::WriteText(receivedPath_, merged->dump())) {
        engine::Debug::LogError("IapCatalogue: the received catalogue could not be stored");
        return false;
    }
    // Reached only after the file is written; on failure the cached products stay in use.
    // References returned earlier see their contents replaced at the next rebuild.
    listDirty_ = mapDirty_ = true;
    return true;
}

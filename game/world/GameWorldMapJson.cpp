/*
 * Reads and reshapes track documents. The two copy functions make the shifted entries from which
 * the loader builds repeated laps, and both read positions through the lenient number reader.
 * ParseCapped turns text into a document under limits on size and depth, and hands back either a
 * whole document or an empty one.
 */
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "world/GameWorldMap.h"

// A missing key gives 0 silently. A value of another type, or an integer outside the 32-bit range,
// also gives 0 but is logged.
float GameWorldMap::GetFloatJsonData(const engine::Json& data, const std::string& key) {
    auto it = data.find(key);
    if (it == data.end()) return 0.0f;
    if (it->is_number_float()) return static_cast<float>(it->get<double>());
    if (it->is_number_integer()) {
        // Unsigned values are compared as unsigned, since a huge one would turn negative if read
        // as signed. So 3000000000 is refused, while -5 passes through the signed test.
        const bool fits = it->is_number_unsigned()
                              ? it->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                              : (it->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                 it->get<int64_t>() <= std::numeric_limits<int32_t>::max());
        if (fits) return static_cast<float>(it->get<int64_t>());
    }
    engine::Debug::LogError(key + "这个Key有问题，既不是Int也不是Double");
    return 0.0f;
}

// Only the keys named here are carried over. With addZ 200, an entry at posZ 30 is copied to 230.
engine::Json GameWorldMap::CopySegmentsJsonData(const engine::Json& originData, float addZ) {
    engine::Json copy = engine::Json::object();
    if (originData.contains("path")) copy["path"] = originData["path"];
    if (originData.contains("posZ"))
        copy["posZ"] = static_cast<double>(GetFloatJsonData(originData, "posZ") + addZ);
    for (const char* key : {"posX", "posY", "length"})
        if (originData.contains(key)) copy[key] = originData[key];
    return copy;
}

engine::Json GameWorldMap::CopyElementsJsonData(const engine::Json& originData, float addZ) {
    engine::Json copy = engine::Json::object();
    std::string path = originData.contains("path") && originData["path"].is_string()
                           ? originData["path"].get<std::string>()
                           : std::string();
    // Repeated laps use the other accelerator prefab; the first lap keeps the path it was written
    // with.
    static const std::string from = "accelerator02";
    static const std::string to = "accelerator03";
    // The search goes on behind the replaced text, so a replacement is not scanned again.
    for (size_t at = path.find(from); at != std::string::npos; at = path.find(from, at + to.size()))
        path.replace(at, from.size(), to);
    copy["path"] = path;
    if (originData.contains("pz")) copy["pz"] = static_cast<double>(GetFloatJsonData(originData, "pz") + addZ);
    for (const char* key : {"px", "py", "ry", "rx", "rz", "sy", "sx", "sz"})
        if (originData.contains(key)) copy[key] = originData[key];
    return copy;
}

// For example, 1.23456 becomes 1234.56, then 1235, then 1.235.
float GameWorldMap::RoundMillis(float value) { return std::nearbyint(value * 1000.0f) / 1000.0f; }

bool GameWorldMap::ParseCapped(const std::string& text, engine::Json& out) {
    // The size is checked before parsing, so an oversized text costs no parsing work.
    if (text.size() > kMaxDocumentBytes) {
        engine::Debug::LogError("track document: " + std::to_string(text.size()) + " bytes is larger than allowed");
        return false;
    }
    bool tooDeep = false;
    // Returning false makes the parser drop the value but is not a parse error, so the flag is
    // what tells the caller that the document was cut.
    engine::Json::parser_callback_t limit = [&tooDeep](int depth, engine::Json::parse_event_t, engine::Json&) {
        if (depth > kMaxDocumentDepth) tooDeep = true;
        return !tooDeep;
    };
    out = engine::Json::parse(text, limit, false);
    if (tooDeep) {
        engine::Debug::LogError("track document: nested deeper than allowed");
        // Replaces the partial result, so the caller does not get a document with pieces left out.
        out = engine::Json();
        return false;
    }
    if (out.is_discarded()) {
        engine::Debug::LogError("track document: not valid JSON");
        out = engine::Json();
        return false;
    }
    return true;
}

/*
 * Builds a track from its document in two stages. The first runs at once: the text is parsed,
 * checked, given its shadow map and extended by the repeated laps. The second is a coroutine that
 * creates the segments and then the elements over later frames, in document order. It fills the
 * buffers LateUpdate streams from and raises a flag as each part becomes usable. A failure in the
 * first stage returns false before the coroutine starts, while in the second a missing prefab
 * costs only its own entry.
 */
#include <algorithm>
#include <limits>

#include "data/config/LevelTemplate.h"
#include "data/config/PublishSettingData.h"
#include "engine/core/Log.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Texture2D.h"
#include "framework/AssetKeyCheck.h"
#include "framework/OrukUtils.h"
#include "world/GameWorldMap.h"
#include "world/GameWorldTool.h"
#include "world/MapUnit.h"

namespace {

LevelType TypeOfLevelWithMap(const std::string& resPath) {
    // Paths are compared as whole strings, and when several levels share a map the first matching
    // row decides the type.
    for (const auto& row : LevelTemplate::Dic())
        if (row && row->resPath == resPath) return row->type;
    return LevelType::normal;
}

// All three numbers are checked before the texture is loaded and set, so a bad entry leaves the
// present shadow map alone. False makes the caller give up the whole track.
bool InstallShadowMap(const engine::Json& shadow) {
    if (!shadow.is_object()) {
        engine::Debug::LogError("track: \"ShadowMap\" is not an object");
        return false;
    }
    // Integers are refused here, unlike in GetFloatJsonData: a width written as 10 fails and 10.0
    // passes.
    for (const char* key : {"width", "height", "offset"})
        if (!shadow.contains(key) || !shadow[key].is_number_float()) {
            engine::Debug::LogError(std::string("track: \"ShadowMap\" needs the real number \"") + key + "\"");
            return false;
        }
    const std::string path = shadow.value("path", std::string());
    auto tex = engine::Resources::Load<engine::Texture2D>(path);
    GameWorldTool::SetShadowMap(tex, static_cast<float>(shadow["width"].get<double>()),
                                static_cast<float>(shadow["height"].get<double>()),
                                static_cast<float>(shadow["offset"].get<double>()));
    return true;
}

// Gives an empty string for an entry of any wrong shape, so callers can search or log the path
// without a type error.
std::string EntryPath(const engine::Json& entry) {
    return entry.is_object() && entry.contains("path") && entry["path"].is_string() ? entry["path"].get<std::string>()
                                                                                  : std::string();
}

// The addressable key of an entry's "path"; an unusable path gives a key
// that loads nothing, so the entry is skipped like a missing asset.
std::string EntryKey(const engine::Json& entry, const char* what) {
    const auto path = AssetKeyCheck::Checked(EntryPath(entry), what);
    return path ? OrukUtils::GetPrefabAAName(*path) : std::string();
}

// Of the entries whose path names a terminal, only the last stays.
void KeepLastTerminal(engine::Json& elements) {
    bool kept = false;
    // Walking backwards meets the last terminal first and keeps the indices still to visit valid
    // after an erase. With terminals at 4, 9 and 14, number 14 stays and 9 and then 4 are removed.
    for (size_t i = elements.size(); i-- > 0;) {
        if (EntryPath(elements[i]).find("terminal") == std::string::npos) continue;
        if (!kept)
            kept = true;
        else
            elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

bool GameWorldMap::Serialize(const std::string& levelResPath, bool needShadowMap) {
    const auto text = engine::Resources::LoadText(levelResPath);
    if (!text) {
        engine::Debug::LogError("track: no map at \"" + levelResPath + "\"");
        return false;
    }
    // With exceptions switched off, bad text comes back as a discarded value, which is tested
    // next.
    engine::Json doc = engine::Json::parse(*text, nullptr, false);
    if (doc.is_discarded()) {
        engine::Debug::LogError("track: \"" + levelResPath + "\" is not JSON");
        return false;
    }
    return Serialize(doc, needShadowMap, TypeOfLevelWithMap(levelResPath));
}

bool GameWorldMap::Serialize(const engine::Json& jsonData, bool needShadowMap, LevelType levelType) {
    // The laps are appended to a copy, so the caller's document stays as it was.
    engine::Json doc = jsonData;
    if (!PrepareDocument(doc, needShadowMap, levelType)) return false;
    StartCoroutine(SerializeAsync(std::move(doc), needShadowMap, levelType));
    // True means that the build has started; mapSegmentsLoaded and mapElementsLoaded tell when the
    // parts are ready.
    return true;
}

bool GameWorldMap::PrepareDocument(engine::Json& doc, bool needShadowMap, LevelType levelType) {
    if (!doc.is_object() || !doc.contains("MapSegments") || !doc["MapSegments"].is_array() ||
        doc["MapSegments"].empty() || !doc.contains("MapElements") || !doc["MapElements"].is_array()) {
        engine::Debug::LogError("track: a map needs a non-empty \"MapSegments\" list and a \"MapElements\" list");
        return false;
    }
    // The shadow map is handled before the laps are added, so a bad one stops the work early.
    if (needShadowMap && doc.contains("ShadowMap") && !InstallShadowMap(doc["ShadowMap"])) return false;

    engine::Json& segments = doc["MapSegments"];
    engine::Json& elements = doc["MapElements"];
    // The counts are taken before the lists grow, so the loops below copy only the original
    // entries and not the copies they append.
    const size_t segmentCount = segments.size();
    const size_t elementCount = elements.size();
    const engine::Json& last = segments[segmentCount - 1];
    // One lap ends where its last segment ends: posZ 180 and length 20 give 200, so with three
    // laps the copies are shifted by 200 and 400. This is worked out before the first push_back,
    // which may move the array that last refers to.
    const float period = GetFloatJsonData(last, "posZ") + GetFloatJsonData(last, "length");
    const int repeat = PublishSettingData::levelRepeat();
    for (int r = 1; r < repeat; ++r)
        for (size_t i = 0; i < segmentCount; ++i)
            segments.push_back(CopySegmentsJsonData(segments[i], period * static_cast<float>(r)));
    if (levelType != LevelType::bonus) {
        for (int r = 1; r < repeat; ++r)
            for (size_t i = 0; i < elementCount; ++i)
                elements.push_back(CopyElementsJsonData(elements[i], period * static_cast<float>(r)));
        // Each lap brought its own terminal along; leaving only the last puts the finish on the
        // final lap.
        if (repeat >= 2) KeepLastTerminal(elements);
    }
    return true;
}

// The document is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's document could dangle after the first wait.
engine::Coroutine GameWorldMap::SerializeAsync(engine::Json jsonData, bool /*needShadowMap*/, LevelType /*levelType*/) {
    const engine::Json& segments = jsonData["MapSegments"];
    const engine::Json& elements = jsonData["MapElements"];
    mMapSegmentBuffer.assign(segments.size(), MapSegmentObject{});
    mMapSegmentBufferLoadComplated = false;
    // Starts as the full count and goes down with each skipped element, so that it ends equal to
    // the size of mMapElements.
    mMapElementLength = static_cast<int>(elements.size());
    mMapElements.clear();
    mMapElements.reserve(elements.size());
    mMapElementIndex = 0;
    mMapElementLoadComplated = false;
    // Forgets the finish of an earlier track, as the terminals below can only lower the length.
    length = std::numeric_limits<float>::max();

    // All loads are requested before the first wait, so they can run side by side. They are then
    // awaited by index, which keeps the objects in document order whichever load ends first.
    std::vector<std::shared_ptr<engine::PrefabLoad>> segmentLoads;
    std::vector<std::shared_ptr<engine::PrefabLoad>> elementLoads;
    for (const engine::Json& s : segments)
        segmentLoads.push_back(engine::Addressables::LoadPrefabAsync(EntryKey(s, "track segment")));
    for (const engine::Json& e : elements)
        elementLoads.push_back(engine::Addressables::LoadPrefabAsync(EntryKey(e, "track element")));

    for (size_t i = 0; i < segments.size(); ++i) {
        co_await engine::Await(segmentLoads[i]);
        const engine::Json& entry = segments[i];
        if (!segmentLoads[i]->result) {
            engine::Debug::LogError("track: segment " + std::to_string(i) + " \"" + EntryPath(entry) +
                                    "\" did not load; skipped");
            continue;
        }
        engine::GameObject* go = engine::Instantiate(segmentLoads[i]->result, mapSegmentsNode());
        go->transform()->SetLocalPosition(
            {GetFloatJsonData(entry, "posX"), GetFloatJsonData(entry, "posY"), GetFloatJsonData(entry, "posZ")});
        mMapSegmentBuffer[i] = MapSegmentObject{GetFloatJsonData(entry, "length"), go->transform()};
    }
    // Slots of segments that failed to load are left out of the road.
    std::erase_if(mMapSegmentBuffer, [](const MapSegmentObject& m) { return !m.segmentObject; });
    // If no segment loaded, the flag stays false and CycleRoad does nothing, but the elements are
    // still built.
    if (!mMapSegmentBuffer.empty()) {
        const MapSegmentObject& tail = mMapSegmentBuffer.back();
        mapLength = tail.segmentObject->localPosition().z + tail.length;
        // The cycling road goes on from the end of the last segment that loaded: a tail at z 180
        // with length 20 makes the next moved segment start at 200.
        mCycleMapFillLength = mapLength;
        mMapSegmentBufferLoadComplated = true;
    }

    for (size_t i = 0; i < elements.size(); ++i) {
        co_await engine::Await(elementLoads[i]);
        const engine::Json& entry = elements[i];
        if (!elementLoads[i]->result) {
            engine::Debug::LogError("track: element " + std::to_string(i) + " \"" + EntryPath(entry) +
                                    "\" did not load; skipped");
            --mMapElementLength;
            continue;
        }
        engine::GameObject* go = engine::Instantiate(elementLoads[i]->result, mapElementsNode());
        MapUnit* unit = go->GetComponent<MapUnit>();
        if (!unit) {
            engine::Debug::LogError("track: element \"" + EntryPath(entry) + "\" carries no map unit; skipped");
            // An object without a map unit could not be entered or freed by the streaming, so it
            // is removed at once.
            engine::Object::Destroy(go);
            --mMapElementLength;
            continue;
        }
        if (!unit->Serialize(entry)) {
            engine::Debug::LogError("track: element " + std::to_string(i) + " \"" + EntryPath(entry) +
                                    "\" is malformed; the track stops here");
            // Ends the build with the element flag still false, so LateUpdate enters no further
            // units; those already entered stay in the active list.
            co_return;
        }
        mMapElements.push_back(unit);
        if (unit->type() == MapUnitType::Terminal)
            length = std::min(length, unit->transform()->position().z + 1.0f);
        // LateUpdate enters no units until loading is complete, so each new unit gives the next
        // waiting one a chance here. Units close to the host thus appear while the far end is
        // still loading.
        if (mHostTrans) ActivateNext(mHostTrans->localPosition().z);
    }
    // From here on LateUpdate takes over entering the units.
    mMapElementLoadComplated = true;
}

/*
 * Turns the track under this map into a document with two arrays, road segments and track
 * elements. Segments are first put in z order, since a segment's length is the distance to its
 * successor; the last one has no successor and goes through a chain of fallbacks. Elements are
 * sorted by position and write their own entries through MapUnit::ToJson. Writing also changes the
 * scene side: the segments' sibling order is rearranged and editor_size_z is recomputed.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "devtools/EditorScene.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/OrukUtils.h"
#include "world/GameWorldMap.h"
#include "world/GameWorldTool.h"
#include "world/MapBlockBox.h"
#include "world/MapUnit.h"

namespace {

engine::Json Real(float v) { return engine::Json(static_cast<double>(v)); }

// Orders by local z, then x, then y, so the output follows the track. Units at exactly the same
// position compare equal, and the stable sort leaves them in the order they were found.
bool UnitBefore(const MapUnit* a, const MapUnit* b) {
    const engine::Vector3 pa = a->transform()->localPosition();
    const engine::Vector3 pb = b->transform()->localPosition();
    if (pa.z != pb.z) return pa.z < pb.z;
    if (pa.x != pb.x) return pa.x < pb.x;
    return pa.y < pb.y;
}

}  // namespace

void GameWorldMap::SortSegmentsByZ(std::vector<engine::Transform*>& segments) const {
    // Exchange sort: swaps only when the earlier one lies strictly further, so
    // equal z keep their order.
    for (size_t i = 0; i < segments.size(); ++i)
        for (size_t j = i + 1; j < segments.size(); ++j)
            if (segments[i]->position().z > segments[j]->position().z) std::swap(segments[i], segments[j]);
    // Writes the sorted order back to the hierarchy. Going upwards from index 0 means the places
    // before i are already settled when segment i is moved.
    for (size_t i = 0; i < segments.size(); ++i) segments[i]->SetSiblingIndex(static_cast<int>(i));
}

engine::Json GameWorldMap::ToJson() {
    engine::Json segmentsJson = engine::Json::array();
    engine::Json elementsJson = engine::Json::array();
    // Reset here because the loop below adds up lengths; without it a second call would add to the
    // first total. It stays 0 when there is no MapSegments node.
    editor_size_z = 0;

    engine::GameObject* segmentsNode = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "MapSegments");
    if (segmentsNode) {
        std::vector<engine::Transform*> segments = segmentsNode->transform()->children();
        SortSegmentsByZ(segments);
        std::map<std::string, float> lengthByName;
        for (size_t i = 0; i < segments.size(); ++i) {
            engine::Transform* seg = segments[i];
            const std::string& name = seg->gameObject()->name;
            float len = 0;
            // Segments at z 0, 50 and 120 get lengths 50 and 70 from the gaps. The last takes the
            // most recent gap recorded for a segment of the same name, then its MapBlockBox
            // length, then its measured bounds.
            if (i + 1 < segments.size()) {
                len = segments[i + 1]->position().z - seg->position().z;
                lengthByName[name] = len;
            } else if (auto it = lengthByName.find(name); it != lengthByName.end()) {
                len = it->second;
            } else if (auto* box = seg->gameObject()->GetComponent<MapBlockBox>()) {
                len = box->length;
                lengthByName[name] = len;
            } else {
                // Adding 0.1 before cutting lifts a size just short of a whole number: 49.95 gives
                // 50, while 49.8 gives 49. The length is still written after the error is logged.
                len = std::trunc(GameWorldTool::CalcMapSegmentSize(seg->gameObject()).z + 0.1f);
                lengthByName[name] = len;
                engine::Debug::LogError(EditorScene::LastLevelName() +
                                        ".txt 该地图最后一块长度计算可能不准，请为最后一块地图添加MapBlockBox组件手动算");
            }
            // The entry stores the local position, while the lengths above come from world z.
            const engine::Vector3 p = seg->localPosition();
            engine::Json entry = engine::Json::object();
            entry["path"] = name;
            entry["posZ"] = Real(RoundMillis(p.z));
            entry["posX"] = Real(RoundMillis(p.x));
            entry["posY"] = Real(RoundMillis(p.y));
            entry["length"] = Real(len);
            editor_size_z += len;
            segmentsJson.push_back(std::move(entry));
        }
    }

    if (engine::GameObject* elementsNode = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), "MapElements")) {
        std::vector<MapUnit*> units = elementsNode->GetComponentsInChildren<MapUnit>(false);
        std::stable_sort(units.begin(), units.end(), UnitBefore);
        for (const MapUnit* u : units) elementsJson.push_back(u->ToJson());
    }

    engine::Json doc = engine::Json::object();
    doc["MapSegments"] = std::move(segmentsJson);
    doc["MapElements"] = std::move(elementsJson);
    return doc;
}

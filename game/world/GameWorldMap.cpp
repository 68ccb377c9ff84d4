/*
 * Streams the track by the host's local z, one small step per frame. LateUpdate frees at most one
 * unit, enters at most one, updates the ranking and the progress while the game plays, then lays
 * road ahead. The loader fills the element list and the segment buffer these steps read, and each
 * has its own flag that holds its step back until it is ready. Until a host is set, LateUpdate
 * does nothing.
 */
#include "world/GameWorldMap.h"

#include "base/GameLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/OrukUtils.h"
#include "world/MapUnit.h"

void GameWorldMap::Awake() { GameLayers::Install(); }

engine::Transform* GameWorldMap::ChildNode(engine::Ref<engine::Transform>& cache, const char* name) {
    // The node is created on first use and then served from the cache. Its zero local position
    // makes the positions of its children count from the map's own origin.
    if (!cache) {
        engine::GameObject* child = engine::GameObject::Create(name, transform());
        child->transform()->SetLocalPosition({});
        cache = child->transform();
    }
    return cache.get();
}

engine::Transform* GameWorldMap::mapSegmentsNode() { return ChildNode(mMapSegmentsNode, "MapSegments"); }
engine::Transform* GameWorldMap::mapElementsNode() { return ChildNode(mMapElementsNode, "MapElements"); }

void GameWorldMap::Play() {
    mIsPlaying = true;
    PlayPlayers(true);
}
void GameWorldMap::Stop() {
    mIsPlaying = false;
    PlayPlayers(false);
}

void GameWorldMap::SetHostTransform(engine::Transform* host) { mHostTrans = host; }

void GameWorldMap::LateUpdate() {
    if (!mHostTrans) return;
    const float hostZ = mHostTrans->localPosition().z;
    // Freeing does not wait for the load flag, since the loader may already have entered units
    // near the host.
    FreeOne(hostZ);
    if (mMapElementLoadComplated) ActivateNext(hostZ);
    if (mIsPlaying) {
        SortPlayerRank();
        // With a terminal at z 499 the length is 500, so a host at z 250 gives 0.5. Until a
        // terminal is loaded the length is the largest float and the progress stays close to 0.
        gameProgress = hostZ / length;
        // The progress is worked out afresh each frame, so past the end the event fires again
        // every frame until Stop is called.
        if (gameProgress > 1.0f && !onGameCompleted.empty()) {
            gameProgress = 1.0f;
            onGameCompleted.Invoke();
        }
    }
    CycleRoad(hostZ);
}

void GameWorldMap::FreeOne(float hostZ) {
    for (auto it = mActivateds.begin(); it != mActivateds.end(); ++it) {
        MapUnit* unit = it->get();
        if (!unit || unit->gameObject()->IsDestroying()) {
            // Erasing invalidates the iterator, so the loop ends here; a dead entry uses up this
            // frame's turn.
            mActivateds.erase(it);
            return;
        }
        const MapUnitType t = unit->type();
        const bool keptForever =
            t == MapUnitType::JumpingPlatform || t == MapUnitType::DeathZone || t == MapUnitType::Cliff;
        // With the default range of 25, a unit at 100 is freed once the host is past 125.
        if (!keptForever && hostZ - unit->refz() > DestroyRange) {
            engine::Object::Destroy(unit->gameObject());
            mActivateds.erase(it);
            return;
        }
    }
}

void GameWorldMap::ActivateNext(float hostZ) {
    // The count covers the whole document while the list is still being filled, so the index is
    // checked against both.
    if (mMapElementIndex >= mMapElementLength || mMapElementIndex >= static_cast<int>(mMapElements.size())) return;
    MapUnit* unit = mMapElements[static_cast<size_t>(mMapElementIndex)].get();
    if (!unit) {
        ++mMapElementIndex;  // freed by its own logic before its turn
        return;
    }
    // The list is taken in order, so a unit out of reach also holds back those after it. With the
    // default range of 50 and the host at 100, a unit at 149 enters and one at 150 waits.
    if (unit->transform()->localPosition().z - hostZ >= ActivateRange) return;
    unit->Enter();
    mActivateds.push_back(unit);
    ++mMapElementIndex;
}

void GameWorldMap::CycleRoad(float hostZ) {
    if (!mMapSegmentBufferLoadComplated || mMapSegmentBuffer.empty()) return;
    const float target = hostZ + cycleMapViewDistance;
    const int count = static_cast<int>(mMapSegmentBuffer.size());
    int guard = count * 4 + 16;  // segments of zero length must not stall a frame
    // With the road filled to 200, the host at 120 and a view distance of 100, the target is 220;
    // one segment of length 30 is moved to 200 and the fill becomes 230.
    while (mCycleMapFillLength < target && guard-- > 0) {
        mso = mMapSegmentBuffer[static_cast<size_t>(mMapSegmentBufferIndex % count)];
        if (mso.segmentObject) mso.segmentObject->SetLocalPosition({0.0f, 0.0f, mCycleMapFillLength});
        mCycleMapFillLength += mso.length;
        mMapSegmentBufferIndex = (mMapSegmentBufferIndex + 1) % count;
    }
}

void GameWorldMap::Declare(engine::ComponentDecl<GameWorldMap>& d) {
    d.Name("GameWorldMap")
        .Base<engine::MonoBehaviour>()
        .Field("ActivateRange", &GameWorldMap::ActivateRange)
        .Field("DestroyRange", &GameWorldMap::DestroyRange)
        .Field("aiGenerateWidthSegments", &GameWorldMap::aiGenerateWidthSegments)
        .Field("aiGenerateWidth", &GameWorldMap::aiGenerateWidth)
        .Field("aiGenerateGridHeight", &GameWorldMap::aiGenerateGridHeight)
        .Field("aiGenerateOffsetZ", &GameWorldMap::aiGenerateOffsetZ)
        .Field("cycleMapViewDistance", &GameWorldMap::cycleMapViewDistance);
}

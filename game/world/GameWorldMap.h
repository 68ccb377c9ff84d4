#pragma once
#include "engine/scene/ComponentDecl.h"
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigEnums.h"
#include "engine/core/Json.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "world/Motorcycle.h"
#include "world/MotorcycleHost.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class AITemplate;
class MapUnit;
class Motorcycle;

// The track: builds the road segments and map units of a track document
// under two child nodes over the frames after Serialize, then after every
// frame streams them around the player's motorcycle (the host): it enters
// the next unit within reach, frees units left behind, moves passed road
// segments to the front so the road never ends, and reports progress and
// the finish.
class GameWorldMap : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GameWorldMap>& d);
    struct MapSegmentObject {
        float length = 0;
        engine::Ref<engine::Transform> segmentObject;
    };

    float ActivateRange = 50;
    float DestroyRange = 25;
    int aiGenerateWidthSegments = 7;
    float aiGenerateWidth = 8;
    float aiGenerateGridHeight = 4;
    float aiGenerateOffsetZ = 4;
    float cycleMapViewDistance = 100;
    engine::Event<> onGameCompleted;
    float editor_size_z = 0;

    float mapLength = 0;
    float gameProgress = 0;
    float length = std::numeric_limits<float>::max();

    engine::Transform* mapSegmentsNode();
    engine::Transform* mapElementsNode();

    // Builds the track of the text asset at `levelResPath`. Whether the
    // elements repeat with the segments is decided by the type of the level
    // whose row names this map (a normal level when none does). False (and
    // logged) when the asset is missing or is not JSON; nothing is built.
    bool Serialize(const std::string& levelResPath, bool needShadowMap);
    // The same for a parsed document (the editor's); `levelType` decides the
    // element repetition.
    bool Serialize(const engine::Json& jsonData, bool needShadowMap, LevelType levelType = LevelType::normal);
    engine::Json ToJson();

    void Play();
    void Stop();

    // AI riders (GameWorldMapAI.cpp): one per row of `aiList` on the start
    // grid, each row 4 further on, in a random free lane; a row whose lanes
    // are all blocked gets none.
    void InitPlayers(const std::vector<std::shared_ptr<const AITemplate>>& aiList);
    // Where the riders of `rows` AI rows start: a free lane per row, or none.
    std::vector<std::optional<engine::Vector3>> StartGridPlaces(size_t rows) const;
    // Lane d's centre x of `lanes` lanes over `width` centred on x 0.
    static float StartLaneX(int lane, int lanes, float width);
    // 0 .. n-1 in random order: each i is put at a random place among the first i.
    static std::vector<int> RandomLaneOrder(int n);
    bool isPlaying() const { return mIsPlaying; }

    // The player's motorcycle, as far as streaming and progress go.
    void SetHostTransform(engine::Transform* host);
    engine::Transform* hostTransform() const { return mHostTrans.get(); }

    // The riders, leader first after each ranking.
    const std::vector<engine::Ref<Motorcycle>>& players() const { return mPlayers; }
    // A rider joins when it initialises and leaves when it is destroyed; the
    // player's motorcycle becomes the host the track streams around.
    void AddPlayer(Motorcycle* player);
    void RemovePlayer(Motorcycle* player);
    // Ranks by world z, greatest first: rank 0 leads.
    void SortPlayerRank();
    MotorcycleHost* host() const { return mHost.get(); }
    // Hits taken by AI riders, relayed for the HUD.
    engine::Event<Motorcycle*, Motorcycle*, int> onAIBeAttacked;
    void OnAIBeAttacked(Motorcycle* sender, Motorcycle* aggressor, int combo);

    // The lenient number read of segment entries.
    static float GetFloatJsonData(const engine::Json& data, const std::string& key);
    static engine::Json CopySegmentsJsonData(const engine::Json& originData, float addZ);
    static engine::Json CopyElementsJsonData(const engine::Json& originData, float addZ);
    // The float as written: × 1000, rounded half to even, ÷ 1000.
    static float RoundMillis(float value);
    // Largest document text accepted from outside the shipped assets.
    static constexpr size_t kMaxDocumentBytes = 16u << 20;
    static constexpr int kMaxDocumentDepth = 32;
    // Parses a document that did not ship with the game: size and depth capped.
    static bool ParseCapped(const std::string& text, engine::Json& out);

    // State the loader and streaming share (read by tests and the editor).
    bool mapSegmentsLoaded() const { return mMapSegmentBufferLoadComplated; }
    bool mapElementsLoaded() const { return mMapElementLoadComplated; }
    const std::vector<MapSegmentObject>& segmentBuffer() const { return mMapSegmentBuffer; }
    const std::vector<engine::Ref<MapUnit>>& elements() const { return mMapElements; }
    const std::vector<engine::Ref<MapUnit>>& activateds() const { return mActivateds; }
    int elementIndex() const { return mMapElementIndex; }
    int elementCount() const { return mMapElementLength; }
    float cycleFillLength() const { return mCycleMapFillLength; }

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Coroutine SerializeAsync(engine::Json jsonData, bool needShadowMap, LevelType levelType);
    bool PrepareDocument(engine::Json& doc, bool needShadowMap, LevelType levelType);
    void PlayPlayers(bool play);
    void ActivateNext(float hostZ);
    void FreeOne(float hostZ);
    void CycleRoad(float hostZ);
    engine::Transform* ChildNode(engine::Ref<engine::Transform>& cache, const char* name);
    void SortSegmentsByZ(std::vector<engine::Transform*>& segments) const;

    engine::Ref<engine::Transform> mMapSegmentsNode;
    engine::Ref<engine::Transform> mMapElementsNode;
    bool mIsPlaying = false;
    int mMapElementLength = 0;
    int mMapElementIndex = 0;
    std::vector<engine::Ref<MapUnit>> mMapElements;
    std::vector<engine::Ref<MapUnit>> mActivateds;
    engine::Ref<engine::Transform> mHostTrans;
    std::vector<MapSegmentObject> mMapSegmentBuffer;
    int mMapSegmentBufferIndex = 0;
    float mCycleMapFillLength = 0;
    bool mMapElementLoadComplated = false;
    bool mMapSegmentBufferLoadComplated = false;
    MapSegmentObject mso;
    std::vector<engine::Ref<Motorcycle>> mPlayers;
    engine::Ref<MotorcycleHost> mHost;
};

// Every level of the shipped data loads its track headless: all segments and
// elements are built, and every level that is not a boss level has a finish.
#include <cmath>

#include "data/config/ConfigManager.h"
#include "base/GameLayers.h"
#include "data/config/LevelTemplate.h"
#include "engine/core/Application.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "world/GameWorldTool.h"
#include "game/world/WorldFixture.h"

namespace {

// Builds shipped tracks without a display and compares what was built with what the map itself
// reports. Loading is spread over frames: Serialize starts it and engine steps carry it on until
// the elements are in, so counts and lengths are read only after that. The levels share one
// engine, and each map is destroyed before the next is made.
class ShippedTracksTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ConfigManager::ResetForTests();
        ConfigManager::SetTextSourceForTests(nullptr);
        engine::Application::SetSystemLanguage("English");
        SetLevelRepeat(1);
    }
    // Config is reset before the base fixture is torn down, the reverse of the order in SetUp.
    void TearDown() override {
        ConfigManager::ResetForTests();
        engine::Application::SetSystemLanguage("");
        WorldFixture::TearDown();
    }
};

TEST_F(ShippedTracksTest, EveryLevelLoadsItsTrack) {
    const auto& levels = LevelTemplate::Dic();
    // An exact count, so adding or removing a level means changing this number too.
    ASSERT_EQ(levels.size(), 77u);
    for (const auto& level : levels) {
        SCOPED_TRACE("level " + level->key + " (" + level->resPath + ")");
        engine::GameObject* go = engine::GameObject::Create("GameWorldMap");
        auto* map = go->AddComponent<GameWorldMap>();
        ASSERT_TRUE(map->Serialize(level->resPath, true));
        // Stops as soon as the elements are in. The limit of 5000 frames turns a stalled load into
        // a failure below.
        for (int i = 0; i < 5000 && !map->mapElementsLoaded(); ++i) engine_->Step();
        ASSERT_TRUE(map->mapSegmentsLoaded());
        ASSERT_TRUE(map->mapElementsLoaded());
        EXPECT_GE(map->segmentBuffer().size(), 20u);
        for (const auto& s : map->segmentBuffer()) EXPECT_TRUE(s.segmentObject);
        EXPECT_EQ(static_cast<int>(map->elements().size()), map->elementCount());
        EXPECT_GT(map->elementCount(), 0);
        if (level->type == LevelType::boss) {
            // A boss level has no finish, which the map expresses as the largest float. Elsewhere
            // the finish lies within the last 40 units: a mapLength of 1000 needs a length between
            // 960 and 1000, both ends excluded.
            EXPECT_EQ(map->length, std::numeric_limits<float>::max());
        } else {
            EXPECT_LT(map->length, map->mapLength);
            EXPECT_GT(map->length, map->mapLength - 40.0f);
        }
        engine::Object::Destroy(go);
        // Lets the queued destruction happen before the next level creates its map.
        engine_->Step();
    }
}

TEST_F(ShippedTracksTest, TheDefaultShadowMapShipsWithTheGame) {
    // The outcome is read back from the global shader values.
    GameWorldTool::SetDefaultShadowMap();
    EXPECT_TRUE(engine::Shader::GetGlobalTexture("_Global_ShadowMap"));
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_Global_ShadowMap_Width"), 1.0f);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_Global_ShadowMap_Offset"), 0.0f);
}

TEST_F(ShippedTracksTest, SegmentsSitOnTheRoadAndBoundaryLayers) {
    auto seg = engine::PrefabLibrary::Load("MapSegments/city/road_straight");
    ASSERT_TRUE(seg);
    // The children are looked up by name, so the prefab has to keep "road" and "kerbLeft".
    EXPECT_EQ(seg->transform()->Find("road")->gameObject()->layer(), 10);
    EXPECT_EQ(seg->transform()->Find("kerbLeft")->gameObject()->layer(), GameLayers::Boundary);
    engine::GameObject* copy = engine::Instantiate(seg, nullptr);
    EXPECT_EQ(GameWorldTool::CalcMapSegmentLength(copy), 40);
}

}  // namespace

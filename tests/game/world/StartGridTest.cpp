// The AI start grid: lane centres, the random lane order, one rider per row
// 4 apart in a free lane, and a row whose lanes are all blocked left empty.
#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "base/GameLayers.h"
#include "data/config/AITemplate.h"
#include "data/config/LevelTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "game/world/WorldFixture.h"
#include "world/MotorcycleAI.h"
#include "world/MotorcycleHost.h"

namespace {

// Checks where AI riders may start and that they are really built there. The static lane functions
// are tested on their own, then StartGridPlaces is asked for rows on an empty track and again with
// boxes in the way. The last tests hand template rows to InitPlayers, step the engine and look for
// the MotorcycleAI objects that result. Lane centres from StartLaneX are the common measure, since
// the order of lanes is random and the lane of a given row can't be predicted.
TEST(StartGridLanes, SevenLanesOverEightUnitsCentredOnZero) {
    const float expect[7] = {-3.4286f, -2.2857f, -1.1429f, 0, 1.1429f, 2.2857f, 3.4286f};
    // The width of 8 is split into seven lanes of 8 / 7 = 1.1429, and lane d is centred at (d - 3)
    // * 1.1429. Lane 0 is thus at -3.4286 and lane 3 at 0.
    for (int d = 0; d < 7; ++d) EXPECT_NEAR(GameWorldMap::StartLaneX(d, 7, 8), expect[d], 1e-3f) << "lane " << d;
    // Sorting removes the randomness and leaves the rule that counts: no lane is lost or repeated.
    // Zero lanes must give an empty order.
    for (int n : {0, 1, 7}) {
        std::vector<int> order = GameWorldMap::RandomLaneOrder(n);
        std::sort(order.begin(), order.end());
        std::vector<int> all(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) all[static_cast<size_t>(i)] = i;
        EXPECT_EQ(order, all) << "every lane once for " << n;
    }
}

class StartGridTest : public WorldFixture {
protected:
    static bool IsLaneCentre(float x) {
        for (int d = 0; d < 7; ++d)
            if (std::abs(x - GameWorldMap::StartLaneX(d, 7, 8)) < 1e-4f) return true;
        return false;
    }
};

TEST_F(StartGridTest, EveryRowGetsAFreeLaneAndABlockedRowNone) {
    engine_->Step();
    auto places = map_->StartGridPlaces(9);
    ASSERT_EQ(places.size(), 9u);
    for (size_t i = 0; i < places.size(); ++i) {
        ASSERT_TRUE(places[i]) << "row " << i;
        EXPECT_FLOAT_EQ(places[i]->z, 4.0f + 4.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(places[i]->y, 0);
        EXPECT_TRUE(IsLaneCentre(places[i]->x)) << places[i]->x;
    }

    // Row i stands at z 4 + 4 * i, so z 8 is row 1. The box reaches from -5 to 5 and covers the
    // outermost lane centres at -3.4286 and 3.4286.
    auto* wall = engine::GameObject::Create("wall");  // the whole width at z 8
    wall->transform()->SetPosition({0, 0.5f, 8});
    wall->AddComponent<engine::BoxCollider>()->SetSize({10, 1, 1});
    // The box spans x -4.5 to 2.8 at row 3. That covers the lane at 2.2857 and leaves only the one
    // at 3.4286.
    auto* rock = engine::GameObject::Create("rock");  // six of the seven lanes at z 16
    rock->transform()->SetPosition({-0.85f, 0.5f, 16});
    rock->AddComponent<engine::BoxCollider>()->SetSize({7.3f, 1, 1});
    engine_->Step();
    places = map_->StartGridPlaces(4);
    EXPECT_TRUE(places[0]);
    // A blocked row keeps its slot as an empty entry, so index and row number still agree and row
    // 2 stays at z 12.
    EXPECT_FALSE(places[1]) << "the blocked row gets no rider";
    ASSERT_TRUE(places[2]);
    EXPECT_FLOAT_EQ(places[2]->z, 12);
    ASSERT_TRUE(places[3]);
    EXPECT_NEAR(places[3]->x, 3.4286f, 1e-3f) << "the one lane the rock leaves";
}

TEST_F(StartGridTest, RowsWithoutMotorcyclesMakeNoRider) {
    auto row = std::make_shared<AITemplate>();
    // Neither a template row without a motorcycle nor a null row may make a rider or stop the map
    // from running.
    map_->InitPlayers({row, nullptr});
    engine_->Step();
    EXPECT_TRUE(engine::FindObjectsOfType<MotorcycleAI>().empty());
}

}  // namespace

namespace {

// Level 101's own riders from the tables, on its track: each on its row of
// the grid in a lane, on its motorcycle, with a rider, a badge and its row.
TEST_F(StartGridTest, ALevelsRidersJoinTheGridOnTheirMotorcycles) {
    SetLevelRepeat(1);
    GameLayers::Install();
    const auto level = LevelTemplate::Tem("101");
    ASSERT_TRUE(level);
    ASSERT_FALSE(level->aiList.empty());
    ASSERT_TRUE(map_->Serialize(level->resPath, false));
    LoadFully();
    // The player has to exist before InitPlayers, because the riders are later checked for holding
    // this same object as their host.
    MotorcycleHost* player = MotorcycleHost::Create(MotorcycleTemplate::Tem("3001"), 1, map_, "", false);
    ASSERT_NE(player, nullptr);
    map_->InitPlayers(level->aiList);
    engine_->Step();
    EXPECT_EQ(map_->host(), player) << "riders joining the map do not take the player's place";
    std::vector<MotorcycleAI*> riders = engine::FindObjectsOfType<MotorcycleAI>();
    ASSERT_EQ(riders.size(), level->aiList.size());
    // The search promises no order. Sorting by z puts rider i on grid row i, which lets the loop
    // compare it with entry i of the level's list.
    std::sort(riders.begin(), riders.end(),
              [](MotorcycleAI* a, MotorcycleAI* b) { return a->transform()->position().z < b->transform()->position().z; });
    for (size_t i = 0; i < riders.size(); ++i) {
        const MotorcycleAI* ai = riders[i];
        EXPECT_FLOAT_EQ(ai->transform()->position().z, 4.0f + 4.0f * static_cast<float>(i));
        EXPECT_TRUE(IsLaneCentre(ai->transform()->position().x));
        EXPECT_EQ(ai->aiTemplate(), level->aiList[i]);
        EXPECT_TRUE(ai->rankMeshRender) << "badge";
        EXPECT_EQ(ai->transform()->parent(), map_->transform());
        EXPECT_FLOAT_EQ(ai->boxCastDistance, level->aiList[i]->radarCastDistance);
        EXPECT_EQ(ai->groupID, 1);
        EXPECT_EQ(ai->host.get(), player);
    }
}

}  // namespace

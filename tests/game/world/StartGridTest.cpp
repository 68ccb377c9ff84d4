// The AI start grid: lane centres, the random lane order, one rider per row
// 4 apart in a free lane, and a row whose lanes are all blocked left empty.
#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "data/config/AITemplate.h"
#include "game/world/WorldFixture.h"
#include "world/MotorcycleAI.h"

namespace {

TEST(StartGridLanes, SevenLanesOverEightUnitsCentredOnZero) {
    const float expect[7] = {-3.4286f, -2.2857f, -1.1429f, 0, 1.1429f, 2.2857f, 3.4286f};
    for (int d = 0; d < 7; ++d) EXPECT_NEAR(GameWorldMap::StartLaneX(d, 7, 8), expect[d], 1e-3f) << "lane " << d;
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

    auto* wall = engine::GameObject::Create("wall");  // the whole width at z 8
    wall->transform()->SetPosition({0, 0.5f, 8});
    wall->AddComponent<engine::BoxCollider>()->SetSize({10, 1, 1});
    auto* rock = engine::GameObject::Create("rock");  // six of the seven lanes at z 16
    rock->transform()->SetPosition({-0.85f, 0.5f, 16});
    rock->AddComponent<engine::BoxCollider>()->SetSize({7.3f, 1, 1});
    engine_->Step();
    places = map_->StartGridPlaces(4);
    EXPECT_TRUE(places[0]);
    EXPECT_FALSE(places[1]) << "the blocked row gets no rider";
    ASSERT_TRUE(places[2]);
    EXPECT_FLOAT_EQ(places[2]->z, 12);
    ASSERT_TRUE(places[3]);
    EXPECT_NEAR(places[3]->x, 3.4286f, 1e-3f) << "the one lane the rock leaves";
}

TEST_F(StartGridTest, RowsWithoutMotorcyclesMakeNoRider) {
    auto row = std::make_shared<AITemplate>();
    map_->InitPlayers({row, nullptr});
    engine_->Step();
    EXPECT_TRUE(engine::FindObjectsOfType<MotorcycleAI>().empty());
}

}  // namespace

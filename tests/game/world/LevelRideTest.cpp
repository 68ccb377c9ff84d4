// Level 101 ridden from start to finish by the player's motorcycle alone,
// steered the way touches steer it (throttle held, the goal moved sideways
// toward the next gem ahead): every kind of unit the level holds is entered
// on the way, the riders meet gems, ribbons, traffic, walkers and obstacles,
// and the run ends at the finish.
#include <map>
#include <set>

#include "engine/physics/Collision.h"
#include "game/world/RideFixture.h"
#include "world/MapUnitGem.h"
#include "world/MapUnitVehicle.h"
#include "world/MapUnitWalker.h"

namespace {

class LevelRideTest : public RideFixture {};

TEST_F(LevelRideTest, LevelOneIsRiddenPastEveryKindToTheFinish) {
    road_->SetActive(false);  // the level's own road
    ASSERT_TRUE(map_->Serialize(std::string("Maps/level_101"), false));
    MotorcycleHost* host = Host(0, 2, 0);
    ASSERT_NE(host, nullptr);
    for (int i = 0; i < 600 && !map_->mapElementsLoaded(); ++i) engine_->Step();
    ASSERT_TRUE(map_->mapElementsLoaded());

    std::map<MapUnitType, int> kinds;  // every kind the level holds
    for (const auto& unit : map_->elements())
        if (unit) ++kinds[unit->type()];
    ASSERT_GE(kinds.size(), 5u);

    int gems = 0, sprints = 0, rams = 0, walkersStruck = 0, finished = 0;
    const auto gemToken = MapUnitGem::hostGetted().Add([&] { ++gems; });
    const auto ramToken = MapUnitVehicle::obeStriked().Add([&](MapUnitVehicle*, const engine::Collision&) { ++rams; });
    const auto walkerToken = MapUnitWalker::beStriked().Add([&](MapUnitWalker*, engine::Collider*) { ++walkersStruck; });
    host->onAccelerate.Add([&](bool on) { sprints += on ? 1 : 0; });
    map_->onGameCompleted.Add([&] {
        ++finished;
        map_->Stop();
    });
    map_->Play();
    host->isDrive = true;

    std::set<MapUnitType> entered;
    for (int frame = 0; frame < 60 * 180 && finished == 0; ++frame) {
        // The finger: toward the nearest gem ahead, else back to the middle.
        const float z = host->transform()->position().z;
        float goal = 0.0f, nearest = 40.0f;
        for (const auto& unit : map_->elements()) {
            if (!unit) continue;
            if (unit->isRunning) entered.insert(unit->type());
            if (unit->type() != MapUnitType::Gem || !unit->isRunning) continue;
            const float ahead = unit->transform()->position().z - z;
            if (ahead > 2.0f && ahead < nearest) {
                nearest = ahead;
                goal = unit->transform()->position().x;
            }
        }
        host->targetX += (goal - host->targetX) * 0.1f;
        engine_->Step();
        if (!host->alive()) break;
    }
    MapUnitGem::hostGetted().Remove(gemToken);
    MapUnitVehicle::obeStriked().Remove(ramToken);
    MapUnitWalker::beStriked().Remove(walkerToken);

    EXPECT_EQ(finished, 1) << "reached z " << host->transform()->position().z;
    for (const auto& [kind, count] : kinds) {
        if (kind != MapUnitType::Terminal) {
            EXPECT_TRUE(entered.count(kind)) << "kind " << static_cast<int>(kind);
        }
    }
    EXPECT_GT(gems, 10);
    EXPECT_GE(sprints, 1);
    std::cout << "level 101: " << gems << " gems, " << sprints << " sprints, " << rams << " cars rammed, "
              << walkersStruck << " walkers struck\n";
}

}  // namespace

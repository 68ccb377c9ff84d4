// The AI half of the rider list: placing the level's AI riders on the start grid.
#include "data/config/AITemplate.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "world/GameWorldMap.h"
#include "world/MotorcycleAI.h"

namespace {
// The box spans y 0.05 to 0.95, so its bottom stays clear of a surface at y 0, which would
// otherwise block the lane.
constexpr float kLaneBoxCentreY = 0.5f;
constexpr float kLaneBoxHalfHeight = 0.45f;
}  // namespace

// Seven lanes over a width of 8 are about 1.14 wide: lane 0 lies at about -3.43, lane 3 at 0 and
// lane 6 at about 3.43.
float GameWorldMap::StartLaneX(int lane, int lanes, float width) {
    const float laneWidth = width / static_cast<float>(lanes);
    return (laneWidth - width) / 2.0f + laneWidth * static_cast<float>(lane);
}

std::vector<int> GameWorldMap::RandomLaneOrder(int n) {
    std::vector<int> order;
    order.reserve(static_cast<size_t>(std::max(n, 0)));
    // At step i the list holds i entries and so has i + 1 places to insert, the end included.
    for (int i = 0; i < n; ++i) order.insert(order.begin() + engine::Random::Range(0, i + 1), i);
    return order;
}

std::vector<std::optional<engine::Vector3>> GameWorldMap::StartGridPlaces(size_t rows) const {
    std::vector<std::optional<engine::Vector3>> places(rows);
    const int lanes = aiGenerateWidthSegments;
    // Leaves every row without a place and avoids dividing by zero lanes.
    if (lanes <= 0) return places;
    const float laneWidth = aiGenerateWidth / static_cast<float>(lanes);
    const engine::Vector3 halfExtents{laneWidth / 2.0f, kLaneBoxHalfHeight, aiGenerateGridHeight / 2.0f};
    float rowZ = aiGenerateOffsetZ;
    for (auto& place : places) {
        for (int lane : RandomLaneOrder(lanes)) {
            const float x = StartLaneX(lane, lanes, aiGenerateWidth);
            if (!engine::Physics::OverlapBox({x, kLaneBoxCentreY, rowZ}, halfExtents).empty()) continue;
            place = engine::Vector3{x, 0, rowZ};
            break;
        }
        // Moves on even when the row was blocked, so with the defaults the rows stay at z 4, 8, 12
        // and so on.
        rowZ += aiGenerateGridHeight;
    }
    return places;
}

void GameWorldMap::InitPlayers(const std::vector<std::shared_ptr<const AITemplate>>& aiList) {
    // All places are chosen before the first rider is created, so the new riders cannot block one
    // another's lanes.
    const std::vector<std::optional<engine::Vector3>> places = StartGridPlaces(aiList.size());
    for (size_t i = 0; i < aiList.size(); ++i) {
        if (!places[i]) continue;
        if (MotorcycleAI* rider = MotorcycleAI::Create(this, aiList[i])) rider->transform()->SetPosition(*places[i]);
    }
}

#include "devtools/AutoPlayerEyes.h"

#include <algorithm>
#include <cmath>

#include "base/GameLayers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

constexpr float kEyeHeight = 1.0f;     // the middle of the swept box above the road
constexpr float kBoxHalfHeight = 0.75f; // the box spans 0.25 to 1.75 over the road
constexpr float kStartAhead = 1.5f;    // past the rider's own front wheel
constexpr float kSideLook = 0.3f;      // how far ahead of its middle the rider looks sideways
constexpr float kHysteresis = 3.0f;    // a new lane must be this much better
constexpr float kWeaponReach = 18.0f;
constexpr float kSelfHalfLength = 1.1f; // half a motorcycle, front to back
constexpr float kForesightStep = 0.05f; // seconds between two foreseen positions
constexpr float kRoadHalfWidth = 8.0f;  // the movers are looked for this far to each side
constexpr float kWalkerSpeed = 1.5f;    // metres a second a walker strides
constexpr float kMoverMargin = 0.3f;    // room kept from a car's or a walker's side

int Bit(int layer) { return 1 << layer; }

bool Sees(const engine::Collider* c) { return c && c->gameObject() && c->gameObject()->activeInHierarchy(); }

}  // namespace

int AutoPlayerEyes::HazardMask() {
    return Bit(GameLayers::Vehicle) | Bit(GameLayers::Walker) | Bit(GameLayers::Obstacle) | Bit(GameLayers::Boundary);
}
int AutoPlayerEyes::PickupMask() { return Bit(GameLayers::Gem) | Bit(GameLayers::AccelerationRibbon); }
int AutoPlayerEyes::WallMask() { return Bit(GameLayers::Boundary); }
int AutoPlayerEyes::RiderMask() { return Bit(GameLayers::Motor); }
// A wrecked car's pieces (Debris) are no threat: riders go through them.
int AutoPlayerEyes::MoverMask() { return Bit(GameLayers::Vehicle) | Bit(GameLayers::Walker) | Bit(GameLayers::Motor); }

std::vector<AutoPlayerEyes::Mover> AutoPlayerEyes::Movers(const Self& me, const Settings& s) {
    using engine::Vector3;
    std::vector<Mover> movers;
    const float from = me.position.z - s.behind;
    const float to = me.position.z + kStartAhead + s.lookAhead;
    const Vector3 centre(me.position.x, kEyeHeight, (from + to) * 0.5f);
    const Vector3 half(kRoadHalfWidth, kBoxHalfHeight + 0.5f, (to - from) * 0.5f);
    for (const engine::Collider* c : engine::Physics::OverlapBox(centre, half, engine::Quaternion::identity(),
                                                                 MoverMask(), engine::QueryTriggerInteraction::Collide)) {
        if (!Sees(c)) continue;
        const bool walker = c->gameObject()->layer() == GameLayers::Walker;
        if (c->isTrigger() && !walker) continue;  // a walker's body is a trigger; other triggers are no threat
        const engine::Rigidbody* body = c->attachedRigidbody();
        if (me.body && body == me.body) continue;
        const engine::Bounds b = c->bounds();
        Mover m;
        m.centre = b.center;
        m.half = b.extents;
        m.velocity = body && !body->isKinematic() ? body->velocity() : Vector3::zero();
        if (walker && m.velocity.sqrMagnitude() < 0.01f) {
            // A walker strides the way it faces.
            const Vector3 f = c->transform()->forward();
            m.velocity = Vector3(f.x, 0, f.z) * kWalkerSpeed;
        }
        m.rider = c->gameObject()->layer() == GameLayers::Motor;
        m.walker = walker;
        movers.push_back(m);
    }
    return movers;
}

float AutoPlayerEyes::MeetsAt(const Mover& m, float laneX, const Self& me, const Settings& s) {
    const float speed = std::max(me.velocity.z, s.slowest);
    const float side = m.half.x + s.laneHalfWidth + (m.rider ? s.riderMargin : kMoverMargin);
    const float along = m.half.z + kSelfHalfLength;
    const float horizon = std::min(s.foresight, s.lookAhead / speed);
    for (float t = 0; t <= horizon; t += kForesightStep) {
        const float riderZ = me.position.z + speed * t;
        const float x = m.centre.x + m.velocity.x * t;
        const float z = m.centre.z + m.velocity.z * t;
        // A walker may have stopped anywhere on its way.
        const float dx = m.walker ? std::max({0.0f, std::min(x, m.centre.x) - laneX, laneX - std::max(x, m.centre.x)})
                                  : std::abs(x - laneX);
        if (dx < side && std::abs(z - riderZ) < along) return speed * t;
    }
    return s.lookAhead;
}

std::vector<AutoPlayerEyes::Lane> AutoPlayerEyes::Look(const engine::Vector3& rider, const Settings& s) {
    Self me;
    me.position = rider;
    me.velocity = engine::Vector3(0, 0, s.slowest);
    return Look(me, s);
}

std::vector<AutoPlayerEyes::Lane> AutoPlayerEyes::Look(const Self& me, const Settings& s) {
    using engine::Vector3;
    const Vector3& rider = me.position;
    const std::vector<Mover> movers = Movers(me, s);
    std::vector<Lane> lanes;
    const float z0 = rider.z + kStartAhead;
    for (int i = 0; i < s.laneCount; ++i) {
        Lane lane;
        lane.x = s.firstLane + s.laneStep * static_cast<float>(i);
        const Vector3 to(lane.x, kEyeHeight, z0);
        // Across from where the rider is now: a wall's end just ahead (where
        // the road narrows) does not close the way sideways.
        const Vector3 besideFrom(rider.x, kEyeHeight, rider.z + kSideLook);
        const Vector3 besideTo(lane.x, kEyeHeight, rider.z + kSideLook);
        lane.reachable = std::abs(lane.x - rider.x) < 0.01f ||
                         !engine::Physics::Linecast(besideFrom, besideTo, WallMask(),
                                                    engine::QueryTriggerInteraction::Ignore);
        lane.clear = s.lookAhead;
        engine::RaycastHit hit;
        const Vector3 half(s.laneHalfWidth, kBoxHalfHeight, 0.5f);
        if (engine::Physics::BoxCast(to, half, Vector3(0, 0, 1), hit, engine::Quaternion::identity(), s.lookAhead,
                                     HazardMask(), engine::QueryTriggerInteraction::Ignore))
            lane.clear = std::max(0.0f, hit.point.z - z0);
        // A sweep does not meet what it starts inside (a kerb beginning right ahead).
        if (!engine::Physics::OverlapBox(to, half, engine::Quaternion::identity(), HazardMask(),
                                         engine::QueryTriggerInteraction::Ignore)
                 .empty())
            lane.clear = 0;
        for (const Mover& m : movers) {
            const float meets = std::max(0.0f, MeetsAt(m, lane.x, me, s) - kStartAhead);
            if (meets < lane.clear) {
                lane.clear = meets;
                lane.traffic = true;
            }
        }
        const float reach = lane.clear;
        const Vector3 centre(lane.x, kEyeHeight, z0 + reach * 0.5f);
        // Narrower than the lane: a gem is taken by riding over it, not past it.
        const Vector3 corridor(s.laneHalfWidth - 0.2f, kBoxHalfHeight + 0.5f, reach * 0.5f);
        for (const engine::Collider* c : engine::Physics::OverlapBox(centre, corridor, engine::Quaternion::identity(),
                                                                     PickupMask(),
                                                                     engine::QueryTriggerInteraction::Collide)) {
            if (!Sees(c)) continue;
            if (c->gameObject()->layer() == GameLayers::Gem) ++lane.gems;
            else lane.accelerator = true;
        }
        const Vector3 near(lane.x, kEyeHeight, z0 + kWeaponReach * 0.5f);
        const Vector3 nearHalf(s.laneHalfWidth + 0.5f, kBoxHalfHeight, kWeaponReach * 0.5f);
        for (const engine::Collider* c : engine::Physics::OverlapBox(near, nearHalf, engine::Quaternion::identity(),
                                                                     RiderMask(),
                                                                     engine::QueryTriggerInteraction::Ignore))
            if (Sees(c) && c->transform()->position().z > z0) ++lane.riders;
        lanes.push_back(lane);
    }
    return lanes;
}

float AutoPlayerEyes::Score(const Lane& lane, float currentX, const Settings& s) {
    float score = std::min(lane.clear, s.lookAhead);
    if (lane.clear < s.danger) score -= 100.0f - lane.clear;  // a threat outweighs everything else
    score += 4.0f * static_cast<float>(std::min(lane.gems, 5));
    if (lane.accelerator) score += 10.0f;
    if (lane.riders > 0) score += 3.0f;
    score -= 1.5f * std::abs(lane.x - currentX);
    score -= 0.5f * std::abs(lane.x);  // the middle leaves room both ways
    return score;
}

float AutoPlayerEyes::Choose(const std::vector<Lane>& lanes, float currentX, const Settings& s) {
    const Lane* best = nullptr;
    const Lane* current = nullptr;
    float bestScore = 0;
    for (const Lane& lane : lanes) {
        if (!lane.reachable) continue;
        const float score = Score(lane, currentX, s);
        if (!best || score > bestScore) {
            best = &lane;
            bestScore = score;
        }
        if (!current || std::abs(lane.x - currentX) < std::abs(current->x - currentX)) current = &lane;
    }
    if (!best) return currentX;
    if (current && std::abs(current->x - currentX) < s.laneStep * 0.5f &&
        Score(*current, currentX, s) + kHysteresis >= bestScore)
        return current->x;
    return best->x;
}

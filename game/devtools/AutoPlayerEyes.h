#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}  // namespace engine

// What the automatic player's rider sees ahead, lane by lane, through the
// physics queries a rider's eyes would answer (the road runs along +z, the
// lanes across it along x), and the lane it picks from that view.
class AutoPlayerEyes {
public:
    // One lane's view from the rider.
    struct Lane {
        float x = 0;
        float clear = 0;           // free road ahead before something to avoid (up to the look-ahead)
        bool reachable = true;     // no wall between the rider and the lane
        int gems = 0;              // gems inside the free stretch
        bool accelerator = false;  // an accelerator or a ramp inside the free stretch
        int riders = 0;            // other riders within reach of the weapon
        bool traffic = false;      // the free road ends where something moving would meet the rider
    };
    // The rider looking: where it is, how fast it goes, its own body (not seen).
    struct Self {
        engine::Vector3 position;
        engine::Vector3 velocity;
        const engine::Rigidbody* body = nullptr;
    };
    // Something on the road that moves: a traffic car, a walker, another rider.
    struct Mover {
        engine::Vector3 centre;
        engine::Vector3 half;  // half its size
        engine::Vector3 velocity;
        bool rider = false;
        bool walker = false;  // may stop or stride on: anywhere between
    };
    struct Settings {
        float lookAhead = 45;     // metres ahead the rider looks
        float laneHalfWidth = 0.7f;
        float firstLane = -3.5f;  // the outer half-metres are left alone: not every stretch has a wall
        float laneStep = 1.0f;
        int laneCount = 8;
        float danger = 14;        // less free road than this is a threat
        float behind = 16;        // metres behind the rider it checks for what comes up from behind
        float foresight = 2.5f;   // seconds ahead it foresees where the movers go
        float slowest = 12;       // the forward speed it counts on when slower (starting, blocked)
        float riderMargin = 0.8f; // room kept from another rider's side: its weapon reaches that far
    };

    // Looks down every lane from `me`: what stands in each, and where the
    // movers around would meet the rider riding down it at its speed.
    static std::vector<Lane> Look(const Self& me, const Settings& settings);
    // The same from a rider at `rider` going at the slowest speed counted on.
    static std::vector<Lane> Look(const engine::Vector3& rider, const Settings& settings);
    // The movers around `me` (its own body left out), from their colliders and bodies.
    static std::vector<Mover> Movers(const Self& me, const Settings& settings);
    // How far the rider gets down the lane at `laneX` before `mover` meets
    // it (`settings.lookAhead` when they never meet within the foresight).
    static float MeetsAt(const Mover& mover, float laneX, const Self& me, const Settings& settings);
    // The lane x to steer to from `currentX`: the lane with the most free road,
    // then gems, accelerators and riders to fight, reached by the shortest move;
    // the current lane is kept unless another is clearly better. Without a
    // reachable lane, `currentX`.
    static float Choose(const std::vector<Lane>& lanes, float currentX, const Settings& settings);
    // A lane's worth to the rider at `currentX` (for Choose and the tests).
    static float Score(const Lane& lane, float currentX, const Settings& settings);

    // The layers the eyes look for.
    static int HazardMask();
    static int PickupMask();
    static int WallMask();
    static int RiderMask();
    static int MoverMask();
};

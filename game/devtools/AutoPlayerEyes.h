#pragma once
#include <vector>

#include "engine/math/Vector3.h"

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
    };
    struct Settings {
        float lookAhead = 45;     // metres ahead the rider looks
        float laneHalfWidth = 0.7f;
        float firstLane = -3.5f;  // the outer half-metres are left alone: not every stretch has a wall
        float laneStep = 1.0f;
        int laneCount = 8;
        float danger = 14;        // less free road than this is a threat
    };

    // Looks down every lane from `rider` (the motorcycle's position).
    static std::vector<Lane> Look(const engine::Vector3& rider, const Settings& settings);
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
};

#pragma once
#include <array>
#include <string_view>

// The game's physics layers, named and numbered in one place, and the pairs
// of layers that never collide. Install() names the layers and writes the
// collision matrix; the race calls it before it builds a track.
class GameLayers {
public:
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int Wheel = 9;               // wheel colliders (their rays read the road)
    static constexpr int Road = 10;               // the road surface the tyres read
    static constexpr int Motor = 11;              // motorcycle bodies
    static constexpr int Gem = 12;                // gem triggers
    static constexpr int AccelerationRibbon = 13; // accelerator and jump-platform surfaces
    static constexpr int Walker = 14;             // walkers on and beside the road
    static constexpr int Vehicle = 15;            // traffic vehicles
    static constexpr int Rocket = 16;             // rocket pickups
    static constexpr int Obstacle = 17;           // barrels, cones and barriers
    static constexpr int AirBlock = 18;           // air blocks over the road
    static constexpr int SlowZone = 19;           // mud and sand surfaces
    static constexpr int Boundary = 20;           // the kerbs and walls beside the road
    static constexpr int Debris = 22;             // a wrecked car's pieces tumbling on the road

    struct Name {
        int layer;
        std::string_view name;
    };
    static constexpr std::array<Name, 14> kNames = {{{Wheel, "Wheel"},
                                                     {Boundary, "Boundary"},
                                                     {Road, "Road"},
                                                     {Motor, "Motor"},
                                                     {Gem, "Gem"},
                                                     {AccelerationRibbon, "AccelerationRibbon"},
                                                     {Walker, "Walker"},
                                                     {Vehicle, "Vehicle"},
                                                     {Rocket, "Rocket"},
                                                     {Obstacle, "Obstacle"},
                                                     {AirBlock, "AirBlock"},
                                                     {SlowZone, "SlowZone"},
                                                     {Debris, "Debris"},
                                                     {Default, "Default"}}};

    // A pair of layers that never collide, and why.
    struct IgnoredPair {
        int a;
        int b;
        std::string_view reason;
    };
    static const std::array<IgnoredPair, 23>& IgnoredPairs();

    // Names the layers and writes the collision matrix (idempotent).
    static void Install();
};

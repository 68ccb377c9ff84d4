#pragma once

// The kind of a map unit; the values are those of the track documents' kinds.
enum class MapUnitType {
    Accelerator = 0,
    JumpingPlatform = 1,
    Terminal = 2,
    Vehicle = 3,
    Walker = 4,
    AirBlock = 5,
    Gem = 6,
    Obstacle = 7,
    SlowZone = 8,
    Animated = 9,
    Cliff = 10,
    DeathZone = 11,
};

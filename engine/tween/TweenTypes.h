#pragma once

namespace engine::tween {

// How a tween with several loops repeats.
enum class LoopType {
    Restart,      // every loop runs from the start value again
    Yoyo,         // odd loops run backwards, end to start
    Incremental,  // every loop carries on from where the last ended
};

// How a rotation tween reaches its end.
enum class RotateMode {
    Fast,           // shortest way to the end rotation (never more than 180 degrees)
    FastBeyond360,  // Euler angles tweened as numbers: 0 to 720 spins twice
    WorldAxisAdd,   // the Euler value is added on top, about the world axes
    LocalAxisAdd,   // the Euler value is added on top, about the object's own axes
};

}  // namespace engine::tween

#pragma once
#include <string>

#include "engine/animation/AnimatorHash.h"

namespace engine {

// A snapshot of the state a layer plays.
struct AnimatorStateInfo {
    int fullPathHash = 0;  // of "Layer.state"
    int shortNameHash = 0;  // of "state"
    float normalizedTime = 0.0f;  // 1 per pass through the clip; loops keep counting
    float length = 0.0f;  // seconds of one pass
    float speed = 1.0f;
    bool loop = false;

    // True for the state's name or its full path ("Base Layer.drive").
    bool IsName(const std::string& name) const {
        const int h = AnimatorHash::Of(name);
        return h == fullPathHash || h == shortNameHash;
    }
    int nameHash() const { return shortNameHash; }
};

}  // namespace engine

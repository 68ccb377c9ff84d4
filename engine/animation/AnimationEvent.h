#pragma once
#include <string>

namespace engine {

// A call made when a clip's playback passes `time`: the method registered
// under `functionName` on the animated object's scripts (with
// `stringParameter` when one is given).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
};

}  // namespace engine

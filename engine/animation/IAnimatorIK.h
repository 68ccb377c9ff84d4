#pragma once

namespace engine {

// Scripts on an animator's object that set look-at and hand goals each
// frame, after the animation is posed (layers with an IK pass).
class IAnimatorIK {
public:
    virtual ~IAnimatorIK() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

}  // namespace engine

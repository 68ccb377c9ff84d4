#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// A small endless motion for props: bob (up and down along `axis` by
// `amplitude`), spin (`speed` degrees a second about `axis`) or pulse (scale
// grows and shrinks by the fraction `amplitude`), `frequency` cycles a second.
// It moves the object around where it stood when enabled.
class LoopMotion : public Behaviour {
public:
    enum class Kind { Bob, Spin, Pulse };
    Kind kind = Kind::Spin;
    Vector3 axis = Vector3::up();
    float amplitude = 0.2f;
    float frequency = 1.0f;
    float speed = 90.0f;
    float phase = 0.0f;  // fraction of a cycle
    bool useUnscaledTime = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // {"motion": "bob" | "spin" | "pulse", "axis": [0,1,0], "amplitude": 0.2,
    //  "frequency": 1, "speed": 90, "phase": 0, "unscaledTime": false, "enabled": true}
    static void Declare(ComponentDecl<LoopMotion>& d);

private:
    Vector3 basePosition_;
    Vector3 baseScale_ = Vector3::one();
    float time_ = 0.0f;
};

}  // namespace engine

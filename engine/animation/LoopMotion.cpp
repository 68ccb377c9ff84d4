/*
 * Drives a prop's local transform from a sine wave or a steady turn. Enabling captures the rest
 * pose and zeroes the clock. Updates then rebuild position or scale from that captured pose, so
 * rounding does not pile up, while spin adds a small turn to the current rotation.
 */
#include "engine/animation/LoopMotion.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

void LoopMotion::OnEnable() {
    basePosition_ = transform()->localPosition();
    baseScale_ = transform()->localScale();
    time_ = 0.0f;
}

void LoopMotion::OnDisable() {
    // Back to where it stood, so a prop switched off and on does not drift.
    if (kind == Kind::Bob) transform()->SetLocalPosition(basePosition_);
    if (kind == Kind::Pulse) transform()->SetLocalScale(baseScale_);
}

void LoopMotion::Update() {
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    time_ += dt;
    // The phase is added in cycles before the change to radians: at time 0 a phase of 0.25 gives
    // PI/2, so the wave starts at its peak of 1.
    const float wave = std::sin((time_ * frequency + phase) * 2.0f * Mathf::PI);
    switch (kind) {
        case Kind::Bob:
            transform()->SetLocalPosition(basePosition_ + axis * (amplitude * wave));
            break;
        case Kind::Pulse:
            transform()->SetLocalScale(baseScale_ * (1.0f + amplitude * wave));
            break;
        case Kind::Spin:
            // Spin builds on the current rotation, so it takes dt and not time_: speed 90 at dt
            // 0.02 turns 1.8 degrees.
            transform()->Rotate(axis, speed * dt, true);
            break;
    }
}


void LoopMotion::Declare(ComponentDecl<LoopMotion>& d) {
    static const EnumNames<Kind> kinds = {{"bob", Kind::Bob}, {"spin", Kind::Spin}, {"pulse", Kind::Pulse}};
    d.Name("LoopMotion")
        .Base<Behaviour>()
        .Enum("motion", &LoopMotion::kind, kinds)
        .Field("axis", &LoopMotion::axis)
        .Field("amplitude", &LoopMotion::amplitude)
        .Field("frequency", &LoopMotion::frequency)
        .Field("speed", &LoopMotion::speed)
        .Field("phase", &LoopMotion::phase)
        .Field("unscaledTime", &LoopMotion::useUnscaledTime);
}

}  // namespace engine

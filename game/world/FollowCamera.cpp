/*
 * Eases the camera towards a target after each frame's updates, keeping the offset recorded in
 * Awake. An event from EventController can pause the following, and its handler is removed on
 * destruction.
 */
#include "world/FollowCamera.h"

#include "base/EventController.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

void FollowCamera::Declare(engine::ComponentDecl<FollowCamera>& d) {
    d.Name("FollowCamera")
        .Base<engine::MonoBehaviour>()
        .Field("horizontalFactor", &FollowCamera::horizontalFactor)
        .Field("smoothness", &FollowCamera::smoothness)
        .Field("Target", &FollowCamera::Target);
}

engine::Vector3 FollowCamera::DesiredPosition(const engine::Vector3& target, const engine::Vector3& offset,
                                              float horizontalFactor) {
    // Cancels part of the sideways movement: with a factor of 0.25, a target at x 4 moves the
    // camera by 3.
    return target + offset + engine::Vector3{-horizontalFactor * target.x, 0.0f, 0.0f};
}

engine::Vector3 FollowCamera::FollowStep(const engine::Vector3& current, const engine::Vector3& desired,
                                         float smoothness, float unscaledDelta) {
    // The clamp stops a long frame from overshooting: 0.5 seconds at smoothness 4 gives 2, cut to
    // 1.
    return engine::Vector3::Lerp(current, desired, engine::Mathf::Clamp01(unscaledDelta * smoothness));
}

void FollowCamera::Awake() {
    // The starting world position serves as the offset, as if the target stood at the origin.
    mInitialOffset = transform()->position();
    mStopToken = EventController::stopFollowCameraEvent().Add(this, [this](bool stop) { StopFollowCamera(stop); });
}

void FollowCamera::OnDestroy() { EventController::stopFollowCameraEvent().Remove(mStopToken); }

void FollowCamera::LateUpdate() {
    const engine::Transform* target = Target.get();
    if (!target || needStopFollow) return;
    const engine::Vector3 desired = DesiredPosition(target->position(), mInitialOffset, horizontalFactor);
    transform()->SetPosition(FollowStep(transform()->position(), desired, smoothness, engine::Time::unscaledDeltaTime()));
}

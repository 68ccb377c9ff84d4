#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// Keeps the camera rig behind the player's motorcycle: it follows the
// target's height and distance exactly and a little less of its sideways
// moves, smoothed on unscaled time so bullet time does not slow it down.
// A cliff stops it (the stop-follow event) until the run continues.
class FollowCamera : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<FollowCamera>& d);

    float horizontalFactor = 0.1f;
    float smoothness = 8.0f;
    engine::Ref<engine::Transform> Target;
    engine::Vector3 mInitialOffset;
    bool needStopFollow = false;

    void StopFollowCamera(bool stop) { needStopFollow = stop; }

    // Where the rig wants to be for a target at `target`.
    static engine::Vector3 DesiredPosition(const engine::Vector3& target, const engine::Vector3& offset,
                                           float horizontalFactor);
    // One smoothing step from `current` toward `desired` over `unscaledDelta` seconds.
    static engine::Vector3 FollowStep(const engine::Vector3& current, const engine::Vector3& desired,
                                      float smoothness, float unscaledDelta);

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    engine::EventToken mStopToken;
};

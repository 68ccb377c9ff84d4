/*
 * Turns wheel slip of either sign into a friction value.
 */
#include "engine/physics/PhysicsTypes.h"

#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::abs(slip);
    float value;
    if (s <= extremumSlip) {
        // A zero extremumSlip would divide by zero, so the peak is used directly.
        value = extremumSlip > 0.0f ? extremumValue * s / extremumSlip : extremumValue;
    } else if (s < asymptoteSlip) {
        // With the defaults, slip 0.6 gives t = 0.5 and value 0.75.
        const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        value = extremumValue + (asymptoteValue - extremumValue) * t;
    } else {
        value = asymptoteValue;
    }
    return value * stiffness;
}

}  // namespace engine

/*
 * Returns the current login delay and prepares the following one.
 */
#include "services/LoginBackoff.h"

#include <algorithm>

float LoginBackoff::NextDelay() {
    const float delay = next_;
    // Successive calls give 1, 2, 4, 8, 16, 30, 30: doubling 16 makes 32, which the cap cuts.
    next_ = std::min(next_ * 2.0f, kMaxDelay);
    return delay;
}

/*
 * Swings a value between 0 and 1 and derives multiplier, speed and colour from the zone it is in.
 * Step moves with the speed factor left by the previous Evaluate, so a new zone's speed counts
 * from the next frame.
 */
#include "hud/MultipleSlider.h"

namespace {
engine::Color Rgb(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
}  // namespace

void MultipleSlider::Step(float deltaTime) {
    if (!stopped_) value_ += (rising_ ? 1.0f : -1.0f) * kSpeed * speedUp_ * deltaTime;
    // Testing the direction too keeps a value that has just turned, and is still within 0.01 of
    // the end, from turning back.
    if (value_ <= 0.01f && !rising_) {
        rising_ = true;
        value_ = 0.0f;
    } else if (value_ >= 0.99f && rising_) {
        rising_ = false;
        value_ = 1.0f;
    }
    Evaluate();
}

void MultipleSlider::Evaluate() {
    // With the coin zones, 0.4 is in the middle zone: multiple 5, moving at 0.5 × 1.3 = 0.65 per
    // second.
    const double v = value_;
    if (v <= zones_.lowEdge || v > zones_.highEdge) {
        multiple_ = zones_.outer;
        speedUp_ = 1.0f;
        color_ = Rgb(238, 82, 75);
    } else if (v < 0.45 || v > 0.55) {
        multiple_ = zones_.middle;
        speedUp_ = 1.3f;
        color_ = Rgb(255, 106, 0);
    } else {
        multiple_ = zones_.centre;
        speedUp_ = 1.5f;
        color_ = Rgb(75, 238, 75);
    }
}

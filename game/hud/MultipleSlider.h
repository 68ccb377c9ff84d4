#pragma once
#include "engine/math/Color.h"

// The swinging multiplier of the result panels: a value between 0 and 1
// that falls and rises between the ends, faster in the inner zones, and the
// multiplier of the zone it stands in. The zones are symmetric around 0.5:
// outer (v ≤ lowEdge or v > highEdge), middle, and the centre
// [0.45, 0.55], which moves fastest and pays most.
class MultipleSlider {
public:
    struct Zones {
        double lowEdge, highEdge;  // 0.3 and 0.7 for coins, 0.35 and 0.65 for gems
        int outer, middle, centre;
    };
    static constexpr Zones kCoinZones{0.3, 0.7, 2, 5, 8};
    static constexpr Zones kGemZones{0.35, 0.65, 2, 3, 4};
    static constexpr float kSpeed = 0.5f;

    explicit MultipleSlider(Zones zones, float startValue = 1.0f) : zones_(zones), value_(startValue) { Evaluate(); }

    // One frame: moves unless stopped, bounces at the ends, then takes the zone.
    void Step(float deltaTime);
    // The player claimed: the value stands still from now on.
    void Stop() { stopped_ = true; }
    void SetValue(float v) {
        value_ = v;
        Evaluate();
    }

    float value() const { return value_; }
    bool rising() const { return rising_; }
    bool stopped() const { return stopped_; }
    int multiple() const { return multiple_; }
    float speedUp() const { return speedUp_; }
    engine::Color arrowColor() const { return color_; }

private:
    void Evaluate();

    Zones zones_;
    float value_;
    bool rising_ = false;
    bool stopped_ = false;
    int multiple_ = 2;
    float speedUp_ = 1.0f;
    engine::Color color_;
};

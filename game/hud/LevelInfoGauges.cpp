/*
 * Turns hit points and fill values into fractions, and fractions into mask insets and marker
 * offsets, with no state between calls. BossFraction and HitFractions guard against a maximum of
 * zero or less, while the inset and marker sums use their fraction as given, without clamping it.
 */
#include "hud/LevelInfoGauges.h"

#include <algorithm>

float LevelInfoGauges::BossFraction(int hp, int maxHP) {
    if (maxHP <= 0) return 0.0f;
    return std::clamp(static_cast<float>(hp) / static_cast<float>(maxHP), 0.0f, 1.0f);
}

engine::Vector4 LevelInfoGauges::BossMaskInsets(float fraction, float width) {
    return engine::Vector4(0.0f, 0.0f, RightInset(fraction, width), 0.0f);
}

engine::Vector4 LevelInfoGauges::EmptyBossMaskInsets(float width) {
    return engine::Vector4(0.0f, width, 0.0f, 0.0f);
}

engine::Vector2 LevelInfoGauges::BossMarkerPosition(float fraction, float width) {
    return engine::Vector2(fraction * width, 0.0f);
}

engine::Vector2 LevelInfoGauges::ProgressMarkerPosition(float fill, float width) {
    return engine::Vector2(width * fill, 0.0f);
}

// For example, 0.25 of a bar 200 wide leaves an inset of 150.
float LevelInfoGauges::RightInset(float value, float width) { return (1.0f - value) * width; }

std::pair<float, float> LevelInfoGauges::HitFractions(int hpAfter, int atk, int hpBefore, int maxHP) {
    if (maxHP <= 0) return {0.0f, 0.0f};
    int from = hpAfter + atk;
    // A killing blow takes more than was left: the bar starts from what was.
    if (hpBefore >= 0) from = std::min(from, hpBefore);
    // The upper bound is never below hpAfter, as std::clamp needs ordered bounds. With 30 HP of
    // 100 and a killing blow of 50, from is 30 and the result is (0.3, 0).
    from = std::clamp(from, hpAfter, std::max(hpAfter, maxHP));
    const float max = static_cast<float>(maxHP);
    return {static_cast<float>(from) / max, static_cast<float>(hpAfter) / max};
}

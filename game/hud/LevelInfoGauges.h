#pragma once
#include <utility>

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

// The sums behind the level info bar's gauges: the boss bar (a 2D mask's
// insets over a fill and a marker at its end), the progress marker, the
// vehicle box's HP and the fractions an AI rider's HP bar drains between.
// Mask insets are (left, bottom, right, top) in canvas units.
class LevelInfoGauges {
public:
    // HP of the boss's maximum, kept within 0..1 (0 without a maximum).
    static float BossFraction(int hp, int maxHP);
    // The fill shows `fraction` of the bar's `width`.
    static engine::Vector4 BossMaskInsets(float fraction, float width);
    // No fill at all (no boss).
    static engine::Vector4 EmptyBossMaskInsets(float width);
    static engine::Vector2 BossMarkerPosition(float fraction, float width);
    static engine::Vector2 ProgressMarkerPosition(float fill, float width);
    // The right inset that shows `value` of a bar of `width`.
    static float RightInset(float value, float width);

    // The fractions of `maxHP` an HP bar drains from and to after a hit of
    // `atk` that left `hpAfter`: from the HP before the hit (`hpBefore`,
    // -1 when unknown: then `hpAfter` + `atk`, never more than that nor
    // the maximum), to the HP after it. (0, 0) without a maximum.
    static std::pair<float, float> HitFractions(int hpAfter, int atk, int hpBefore, int maxHP);
};

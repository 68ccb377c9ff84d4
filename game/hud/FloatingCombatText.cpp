/*
 * Turns a hit, a miss or a health change into the text, colour and timing of one floating text, as
 * plain values with no scene object involved. The hit makers join prefixes and number, let the
 * last matching colour win, then choose between a loud and a short timing.
 */
#include "hud/FloatingCombatText.h"

#include <utility>

namespace {
constexpr float kShortFade = 0.2f;
constexpr float kLongFade = 0.35f;
constexpr float kShortLife = 1.5f;
constexpr float kLongLife = 2.0f;

engine::Color Rgb(int r, int g, int b, int a = 255) {
    return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                         static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f);
}

// A text that draws the eye: the longer fade and life.
FloatingTextLook Loud(std::string text, std::optional<engine::Color> color) {
    return FloatingTextLook{std::move(text), color, 1.0f, kLongFade, kLongLife};
}
}  // namespace

engine::Color FloatingCombatText::Red() { return Rgb(255, 0, 0); }
engine::Color FloatingCombatText::Revenge() { return Rgb(180, 0, 255); }
engine::Color FloatingCombatText::ReboundColor() { return Rgb(248, 0, 255, 200); }
engine::Color FloatingCombatText::MissColor() { return Rgb(0, 255, 0); }

FloatingTextLook FloatingCombatText::OnRider(const Prefixes& p, int atk, bool critical, bool revenge) {
    std::string text = (critical ? p.crit : "") + (revenge ? p.retaliate : "") + std::to_string(atk);
    std::optional<engine::Color> color;
    if (critical) color = Red();
    // Set after the critical colour, so a hit that is both shows both prefixes but in the revenge
    // colour. A plain hit leaves the colour empty.
    if (revenge) color = Revenge();
    if (critical || revenge) return Loud(std::move(text), color);
    return FloatingTextLook{std::move(text), color, 1.0f, kShortFade, kShortLife};
}

FloatingTextLook FloatingCombatText::OnBoss(const Prefixes& p, int damage, bool critical, bool revenge,
                                            bool rocket) {
    std::string text = (critical ? p.crit : "") + (revenge ? p.retaliate : "") + std::to_string(damage);
    std::optional<engine::Color> color;
    if (critical) color = Red();
    if (revenge) color = Revenge();
    // Set last, so a rocket turns even a revenge hit red. It adds no prefix.
    if (rocket) color = Red();
    if (critical || revenge || rocket) return Loud(std::move(text), color);
    return FloatingTextLook{std::move(text), color, 1.0f, kShortFade, kShortLife};
}

FloatingTextLook FloatingCombatText::LifeSteal(const Prefixes& p, int hp) {
    return Loud(p.lifeSteal + std::to_string(hp), Red());
}

FloatingTextLook FloatingCombatText::Rebound(const Prefixes& p, int hp) {
    return Loud(p.rebound + std::to_string(hp), ReboundColor());
}

FloatingTextLook FloatingCombatText::OnVehicle(int atk) {
    // The fade ends at 0.85 + 0.15 = 1 s, exactly the lifetime.
    return FloatingTextLook{std::to_string(atk), std::nullopt, 2.0f, 0.15f, 1.0f};
}

FloatingTextLook FloatingCombatText::Miss() { return Loud("Miss", MissColor()); }

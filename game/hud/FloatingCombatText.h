#pragma once
#include <optional>
#include <string>

#include "engine/math/Color.h"

// What one floating combat text shows and how long it stays: its text, its
// colour (none keeps the template's), how far above its anchor it starts
// (world units), how long it fades after the common delay, and when it
// goes. Every text rises by the same amount over the same second.
struct FloatingTextLook {
    std::string text;
    std::optional<engine::Color> color;
    float lift = 1.0f;
    float fade = 0.2f;
    float lifetime = 1.5f;
};

// The looks of the damage numbers, "Miss", life steal and rebound texts.
class FloatingCombatText {
public:
    static constexpr float kRise = 20.0f;       // canvas units
    static constexpr float kRiseTime = 1.0f;    // seconds
    static constexpr float kFadeDelay = 0.85f;  // seconds before the fade
    static constexpr float kDepth = 5.0f;       // in front of the canvas camera

    // The localised prefixes, joined to the numbers without a separator.
    struct Prefixes {
        std::string crit;
        std::string lifeSteal;
        std::string retaliate;
        std::string rebound;
    };

    static engine::Color Red();
    static engine::Color Revenge();
    static engine::Color ReboundColor();
    static engine::Color MissColor();

    // The player's hit on an AI rider.
    static FloatingTextLook OnRider(const Prefixes& p, int atk, bool critical, bool revenge);
    // Damage the boss took (a hit, a rocket or a revival buff).
    static FloatingTextLook OnBoss(const Prefixes& p, int damage, bool critical, bool revenge, bool rocket);
    static FloatingTextLook LifeSteal(const Prefixes& p, int hp);
    static FloatingTextLook Rebound(const Prefixes& p, int hp);
    // The player's hit on a traffic vehicle.
    static FloatingTextLook OnVehicle(int atk);
    static FloatingTextLook Miss();
};

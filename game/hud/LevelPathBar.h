#pragma once
#include <string>

#include "data/config/ConfigEnums.h"
#include "engine/math/Color.h"

// The level path of the normal mode's pre-run view: one node per level of
// the theme, centred with a fixed spacing on a background that grows with
// the theme; earlier levels green, the current one amber, later ones white;
// bonus and boss levels stand taller and carry a tag.
class LevelPathBar {
public:
    static constexpr float kSpacing = 20.0f;
    static constexpr float kIconRoom = 320.0f;  // the two theme icons' share of the background
    static constexpr float kTagTaller = 12.0f;  // how much taller a tagged node is
    static constexpr float kTagSwing = 16.0f;   // degrees of the current tag's swing

    // The background's width for `levels` nodes.
    static float BackgroundWidth(int levels);
    // Node `index`'s x from the centre of the path of `levels` nodes.
    static float NodeX(int index, int levels);
    // Node `index`'s colour when `current` is the level to play.
    static engine::Color NodeColor(int index, int current);
    // Bonus and boss levels keep their tag; its sprite ("" without a tag).
    static bool KeepsTag(LevelType type);
    static std::string TagSprite(LevelType type);
};

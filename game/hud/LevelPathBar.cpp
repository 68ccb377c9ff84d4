/*
 * Works out a row of level nodes without keeping state: positions come from an index and a count,
 * colours from the index's place relative to the current level, and tags from the level type.
 */
#include "hud/LevelPathBar.h"

float LevelPathBar::BackgroundWidth(int levels) { return kSpacing * static_cast<float>(levels) + kIconRoom; }

float LevelPathBar::NodeX(int index, int levels) {
    // Five levels give an offset of 40, so the nodes stand at -40, -20, 0, 20 and 40.
    return kSpacing * static_cast<float>(index) - kSpacing / 2.0f * static_cast<float>(levels - 1);
}

engine::Color LevelPathBar::NodeColor(int index, int current) {
    if (index < current) return engine::Color(121.0f / 255.0f, 1.0f, 65.0f / 255.0f);
    if (index == current) return engine::Color(1.0f, 200.0f / 255.0f, 0.0f);
    return engine::Color(1.0f, 1.0f, 1.0f);
}

bool LevelPathBar::KeepsTag(LevelType type) { return type == LevelType::bonus || type == LevelType::boss; }

std::string LevelPathBar::TagSprite(LevelType type) {
    if (type == LevelType::bonus) return "game_diamond";
    if (type == LevelType::boss) return "home_levelboss";
    return "";
}

#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// A kill-streak banner; rows are taken in table order.
class CombKillTemplate : public ConfigTable<CombKillTemplate> {
public:
    static constexpr std::string_view kTableName = "CombKillTemplate";
    static constexpr std::array<std::string_view, 3> kColumns = {"icon", "numbericon", "soundKey"};

    std::string icon;
    std::string numbericon;
    std::string soundKey;

    void Read(FieldReader& r);

    // The banner of a streak of n kills: row n, the first row for n of 1 or
    // less, the last row for streaks longer than the table.
    static Ref ForStreak(int kills);
};

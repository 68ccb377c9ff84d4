/*
 * A table row with a single text column; Read fills the one field that kColumns names, so the two
 * must change together.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// A player-visible text.
class StringTemplate : public ConfigTable<StringTemplate> {
public:
    static constexpr std::string_view kTableName = "StringTemplate";
    static constexpr std::array<std::string_view, 1> kColumns = {"text"};

    std::string text;

    void Read(FieldReader& r);
};

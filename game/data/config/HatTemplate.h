/*
 * Ties the hat table to the shared look-up code: a row is its key plus one text column, kept as
 * written.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// A hat put on a rider's head.
class HatTemplate : public ConfigTable<HatTemplate> {
public:
    static constexpr std::string_view kTableName = "HatTemplate";
    static constexpr std::array<std::string_view, 1> kColumns = {"prefabPath"};

    std::string prefabPath;

    void Read(FieldReader& r);
};

/*
 * A table row with a single texture path column; a column added to kColumns needs a matching read
 * in Read, at the same position.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// A rider skin texture.
class SuitTemplate : public ConfigTable<SuitTemplate> {
public:
    static constexpr std::string_view kTableName = "SuitTemplate";
    static constexpr std::array<std::string_view, 1> kColumns = {"texPath"};

    std::string texPath;

    void Read(FieldReader& r);
};

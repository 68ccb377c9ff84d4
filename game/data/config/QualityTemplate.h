#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// An item quality.
class QualityTemplate : public ConfigTable<QualityTemplate> {
public:
    static constexpr std::string_view kTableName = "QualityTemplate";
    static constexpr std::array<std::string_view, 5> kColumns = {"R", "G", "B", "description", "level"};

    int R = 0;
    int G = 0;
    int B = 0;
    std::string description;
    int level = 0;

    void Read(FieldReader& r);

    // The quality colour: the low 8 bits of R, G and B.
    std::array<unsigned char, 3> Color() const;
};

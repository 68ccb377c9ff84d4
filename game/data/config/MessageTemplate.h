#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// A text built outside the screens: names a key of the string table.
class MessageTemplate : public ConfigTable<MessageTemplate> {
public:
    static constexpr std::string_view kTableName = "MessageTemplate";
    static constexpr std::array<std::string_view, 1> kColumns = {"text"};

    std::string text;

    void Read(FieldReader& r);
};

#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigEnums.h"
#include "data/config/TableText.h"

// Reads the fields of one record in column order (field 0 is the key, so the
// first column is field 1). A field past the end of the record reads as the
// empty text: nothing outside the record is ever touched.
class FieldReader {
public:
    explicit FieldReader(std::span<const std::string_view> fields) : fields_(fields) {}

    std::string_view Next() { return next_ < fields_.size() ? fields_[next_++] : (++next_, std::string_view()); }

    std::string String() { return std::string(Next()); }
    int Int() { return TableText::ParseInt(Next()); }
    float Float() { return TableText::ParseFloat(Next()); }
    bool Bool() { return TableText::ParseBool(Next()); }

    // Exact value name, or a decimal integer taken unchanged; else -1.
    template <typename E>
    E Enum() {
        return ParseEnum<E>(Next());
    }

    // A list column: every non-empty piece looked up in T (an unknown key
    // keeps its place as an empty entry); `single` is the first entry.
    template <typename T>
    void List(std::shared_ptr<const T>& single, std::vector<std::shared_ptr<const T>>& list) {
        list.clear();
        for (std::string_view piece : TableText::SplitList(Next())) list.push_back(T::Tem(piece));
        single = list.empty() ? nullptr : list.front();
    }

    template <typename E>
    static E ParseEnum(std::string_view field) {
        std::string_view s = TableText::Trim(field);
        if (auto named = EnumFromName<E>(s)) return *named;
        if (auto number = TableText::TryParseInt(s)) return static_cast<E>(*number);
        return static_cast<E>(-1);
    }

private:
    std::span<const std::string_view> fields_;
    size_t next_ = 1;
};

#pragma once
#include <array>
#include <optional>
#include <string_view>

// The tier of a grade. The value names are the tier words the badge
// sprites are named after ("T_" + name, and + "_底图" for the background).
enum class GradeType : int {
    青铜 = 0,  // bronze
    白银 = 1,  // silver
    黄金 = 2,  // gold
    铂金 = 3,  // platinum
    钻石 = 4,  // diamond
    大师 = 5,  // master
    巅峰 = 6,  // peak
};

namespace GradeTypes {
inline constexpr int kCount = 7;
inline constexpr std::array<std::string_view, kCount> kNames = {"青铜", "白银", "黄金", "铂金", "钻石", "大师", "巅峰"};

// The value name; empty for a value outside the enumeration.
inline std::string_view Name(GradeType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kCount ? kNames[static_cast<size_t>(i)] : std::string_view{};
}

// The value of a name (or of its number), as the design sheet writes it.
inline std::optional<GradeType> Parse(std::string_view text) {
    for (int i = 0; i < kCount; ++i)
        if (kNames[static_cast<size_t>(i)] == text) return static_cast<GradeType>(i);
    if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + kCount) return static_cast<GradeType>(text[0] - '0');
    return std::nullopt;
}

// The string-table key of the tier's name; "@40001" for any other value.
inline std::string_view TextKey(GradeType type) {
    static constexpr std::array<std::string_view, kCount> keys = {"@40001", "@40002", "@40003", "@40004",
                                                                  "@40005", "@40006", "@40007"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < kCount ? keys[static_cast<size_t>(i)] : keys[0];
}
}  // namespace GradeTypes

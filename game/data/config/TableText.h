#pragma once
#include <optional>
#include <string_view>
#include <vector>

// The table text format: records separated by "%-%" + line feed, fields by
// "%^%". Nothing is trimmed or unescaped. Field values are parsed the same
// way whatever the process locale.
namespace TableText {

inline constexpr std::string_view kRecordSeparator = "%-%\n";
inline constexpr std::string_view kFieldSeparator = "%^%";

std::vector<std::string_view> SplitRecords(std::string_view text);
std::vector<std::string_view> SplitFields(std::string_view record);

// Decimal integer with optional sign and surrounding white space; anything
// else (empty, non-numeric, out of 32-bit range) gives nothing.
std::optional<int> TryParseInt(std::string_view field);

int ParseInt(std::string_view field);      // 0 when unusable
float ParseFloat(std::string_view field);  // 0 when unusable (also inf and nan)
bool ParseBool(std::string_view field);    // "true" in any case, else false

// Pieces of a list field cut at commas; empty pieces are skipped.
std::vector<std::string_view> SplitList(std::string_view field);

std::string_view Trim(std::string_view text);

}  // namespace TableText

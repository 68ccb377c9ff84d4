#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Cell readers of the design sheets. A sheet is a tab-separated text with
// one row per line; a cell's value is its text.
class ExcelTool {
public:
    using Row = std::vector<std::string>;
    // The rows of a sheet file; nothing with `error` set when it cannot be
    // read or uses carriage returns.
    static std::optional<std::vector<Row>> GetExcelTable(const std::string& path, std::string& error);

    // Empty: 0; a leading "-" makes it negative; otherwise an unsigned
    // decimal number (anything else fails).
    static std::optional<int> Integer(std::string_view cell);
    // Empty: no array; else pieces cut at ";" read with Integer.
    static std::optional<std::vector<int>> IntArray(std::string_view cell);
    // Empty: 0; the number, or its leading digits when it is not one.
    static float Float(std::string_view cell);
};

/*
 * Reads a tab-separated sheet into rows of text cells and turns single cells into numbers.
 * GetExcelTable only splits; the caller picks a reader for each cell, and IntArray hands its
 * pieces to Integer. Integer and IntArray report bad text with an empty optional, while Float
 * always gives some number. Nothing is kept between calls.
 */
#include "ExcelTool.h"

#include <charconv>
#include <fstream>
#include <sstream>

std::optional<std::vector<ExcelTool::Row>> ExcelTool::GetExcelTable(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    if (text.find('\r') != std::string::npos) {
        error = path + " uses carriage-return line endings; save it with plain line feeds";
        return std::nullopt;
    }
    std::vector<Row> rows;
    std::stringstream lines(text);
    std::string line;
    // A blank line still gives a row, holding one empty cell, so row positions keep matching line
    // positions. A final line feed adds no row.
    while (std::getline(lines, line)) {
        Row row;
        size_t start = 0;
        while (true) {
            const size_t tab = line.find('\t', start);
            row.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<int> ExcelTool::Integer(std::string_view cell) {
    if (cell.empty()) return 0;
    bool negative = false;
    if (cell.front() == '-') {
        negative = true;
        while (!cell.empty() && cell.front() == '-') cell.remove_prefix(1);
        while (!cell.empty() && cell.back() == '-') cell.remove_suffix(1);
    }
    unsigned value = 0;
    const auto [end, err] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The end test demands that the whole cell was used: "12a" stops at the "a" and fails. A cell
    // of only "-" is empty by now and fails too, unlike a blank cell, which is 0.
    if (cell.empty() || err != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
    return negative ? -static_cast<int>(value) : static_cast<int>(value);
}

std::optional<std::vector<int>> ExcelTool::IntArray(std::string_view cell) {
    std::vector<int> values;
    if (cell.empty()) return values;
    size_t start = 0;
    while (true) {
        const size_t cut = cell.find(';', start);
        // An empty piece counts as 0, so "5;" gives 5 and 0.
        const auto value = Integer(cell.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return values;
}

float ExcelTool::Float(std::string_view cell) {
    if (cell.empty()) return 0.0f;
    bool negative = false;
    if (cell.front() == '-') {
        negative = true;
        cell.remove_prefix(1);
    }
    float value = 0.0f;
    const auto [end, err] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (err != std::errc() || end != cell.data() + cell.size()) {
        size_t digits = 0;
        while (digits < cell.size() && cell[digits] >= '0' && cell[digits] <= '9') ++digits;
        // The failed parse may have stored a partial number: ".5x" leaves 0.5. It has no leading
        // digits, so the result must go back to 0; "1.5x" gives 1.
        value = 0.0f;
        if (digits > 0) std::from_chars(cell.data(), cell.data() + digits, value);
    }
    return negative ? -value : value;
}

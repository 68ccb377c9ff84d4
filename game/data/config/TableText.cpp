/*
 * Cuts table text into records and fields, then turns single fields into values. The cutting
 * functions return views into the caller's text, so that text must outlive them. Number parsing
 * trims, drops a plus sign and must consume the whole field; failures end as a default value, not
 * an exception.
 */
#include "data/config/TableText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace TableText {
namespace {

// Keeps empty parts so that field positions hold: "a,,b" cut at "," gives "a", "" and "b", and
// empty text gives one empty part. The separator must not be empty, or start would never advance.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Drops one leading '+' when a digit or a decimal point follows it.
std::string_view DropPlus(std::string_view s) {
    // from_chars rejects a leading '+', so "+5" becomes "5"; "+-5" keeps its plus and therefore
    // fails instead of reading as -5.
    if (s.size() >= 2 && s[0] == '+' && s[1] != '-' && s[1] != '+') return s.substr(1);
    return s;
}

}  // namespace

std::vector<std::string_view> SplitRecords(std::string_view text) { return Split(text, kRecordSeparator); }

std::vector<std::string_view> SplitFields(std::string_view record) { return Split(record, kFieldSeparator); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> TryParseInt(std::string_view field) {
    std::string_view s = DropPlus(Trim(field));
    if (s.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 10);
    // The end check refuses trailing characters, so "12abc" gives nothing rather than 12.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

int ParseInt(std::string_view field) { return TryParseInt(field).value_or(0); }

float ParseFloat(std::string_view field) {
    std::string_view s = DropPlus(Trim(field));
    if (s.empty()) return 0.0f;
    float value = 0.0f;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // from_chars accepts "inf" and "nan" as text, so the finite check is needed besides the error
    // check.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return 0.0f;
    return value;
}

bool ParseBool(std::string_view field) {
    std::string_view s = Trim(field);
    // The length test also keeps s[i] in range below; "1" is false, " TRUE " is true after
    // trimming.
    if (s.size() != 4) return false;
    static constexpr std::string_view kTrue = "true";
    for (size_t i = 0; i < 4; ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kTrue[i]) return false;
    }
    return true;
}

std::vector<std::string_view> SplitList(std::string_view field) {
    std::vector<std::string_view> pieces;
    // Pieces are not trimmed: "a, ,b" gives "a", " " and "b".
    for (std::string_view piece : Split(field, ","))
        if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

}  // namespace TableText

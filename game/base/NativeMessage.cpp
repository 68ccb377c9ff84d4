/*
 * Cuts joined native-message text into pieces and reads integers strictly. SplitExactly filters
 * the result of Split by piece count, and like ParseInt it answers unsuitable input with nullopt,
 * so callers must test before use.
 */
#include "base/NativeMessage.h"

#include <charconv>

std::vector<std::string> NativeMessage::Split(std::string_view value, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at every start without moving it on, and the loop below would
    // never end.
    if (separator.empty()) {
        pieces.emplace_back(value);
        return pieces;
    }
    size_t start = 0;
    while (true) {
        const size_t at = value.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest after the last separator counts too: "a#%#" gives "a" and "", and an empty
            // value gives one empty piece.
            pieces.emplace_back(value.substr(start));
            return pieces;
        }
        pieces.emplace_back(value.substr(start, at - start));
        start = at + separator.size();
    }
}

std::optional<std::vector<std::string>> NativeMessage::SplitExactly(std::string_view value, size_t count,
                                                                    std::string_view separator) {
    std::vector<std::string> pieces = Split(value, separator);
    if (pieces.size() != count) return std::nullopt;
    return pieces;
}

std::optional<int32_t> NativeMessage::ParseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const size_t digitsFrom = text.front() == '-' ? 1 : 0;
    if (digitsFrom == text.size()) return std::nullopt;
    for (size_t i = digitsFrom; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    int32_t result = 0;
    // Digits alone do not prove the range: "2147483648" gets this far and fails here with an
    // overflow error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return result;
}

/*
 * Parses HTML colour strings and writes colours back as hex. A leading '#' sends the text to the
 * hex parser; anything else is looked up in a fixed name table. Both routes produce a Color32,
 * which is turned into a float Color only once parsing has succeeded. Writing goes the other way,
 * through Color32's clamping and rounding.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/math/Color32.h"

namespace engine {

namespace {

// Gives -1 for a character that is not a hex digit, which ParseHex takes as failure.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color32> ParseHex(std::string_view hex) {
    std::array<int, 8> digits{};
    // Checked before the loop, since digits has room for eight entries.
    if (hex.size() > digits.size()) return std::nullopt;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return std::nullopt;
    }
    // Two digits form one byte, high digit first: "A0" is 10 * 16 + 0 = 160.
    auto pair = [&](std::size_t i) { return static_cast<std::uint8_t>(digits[i] * 16 + digits[i + 1]); };
    // Multiplying by 17 doubles the digit, as the short form means: 8 becomes 0x88 (136) and F
    // becomes 255.
    auto single = [&](std::size_t i) { return static_cast<std::uint8_t>(digits[i] * 17); };
    switch (hex.size()) {
        case 3:
            return Color32(single(0), single(1), single(2), 255);
        case 4:
            return Color32(single(0), single(1), single(2), single(3));
        case 6:
            return Color32(pair(0), pair(2), pair(4), 255);
        case 8:
            return Color32(pair(0), pair(2), pair(4), pair(6));
        default:
            return std::nullopt;
    }
}

struct NamedColor {
    std::string_view name;
    Color32 color;
};

// Some names differ from the Color constants: "green" is half strength here, with "lime" as the
// full (0, 255, 0), and "yellow" is pure rather than warm.
constexpr std::array<NamedColor, 23> kNamedColors = {{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"black", {0, 0, 0, 255}},           {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},   {"maroon", {128, 0, 0, 255}},        {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},   {"navy", {0, 0, 128, 255}},          {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter because std::tolower is undefined for negative values, which a plain
        // char may hold.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The upper four bits come first, so 160 gives "A0" and small values keep their leading zero.
std::string Hex2(std::uint8_t v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[v >> 4], kDigits[v & 15]};
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view htmlString, Color& color) {
    if (htmlString.empty()) return false;
    if (htmlString.front() == '#') {
        const auto parsed = ParseHex(htmlString.substr(1));
        // Bad hex fails at once and is not tried as a name; color has not been written yet.
        if (!parsed) return false;
        color = parsed->ToColor();
        return true;
    }
    for (const auto& named : kNamedColors) {
        if (EqualsIgnoreCase(named.name, htmlString)) {
            color = named.color.ToColor();
            return true;
        }
    }
    return false;
}

// Alpha is dropped. A channel of 0.5 becomes 127.5, rounds to 128 and prints as "80".
std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    const Color32 c(color);
    return Hex2(c.r) + Hex2(c.g) + Hex2(c.b);
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    const Color32 c(color);
    return Hex2(c.r) + Hex2(c.g) + Hex2(c.b) + Hex2(c.a);
}

}  // namespace engine

/*
 * Stores a colour as four bytes and converts to and from the float Color. Conversion from float
 * clamps and rounds, while blending works on the byte values and drops the fraction. Equality is
 * exact, unlike Color's.
 */
#pragma once
#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// 8-bit-per-channel colour (vertex colours, pixels, HTML strings).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Channels are clamped to [0, 1] and rounded to the nearest step.
    explicit Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    // Dividing by 255 maps 255 to exactly 1, and converting back through ToByte restores the same
    // byte.
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    explicit operator Color() const { return ToColor(); }

    static Color32 Lerp(const Color32& x, const Color32& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t) {
        return {Channel(x.r, y.r, t), Channel(x.g, y.g, t), Channel(x.b, y.b, t), Channel(x.a, y.a, t)};
    }

    friend constexpr bool operator==(const Color32&, const Color32&) = default;

private:
    // NaN reads as 0.
    static std::uint8_t ToByte(float f) {
        // NaN is the one value unequal to itself; it must be caught before the cast, which is
        // undefined for it.
        if (!(f == f)) return 0;
        return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(f) * 255.0f));
    }
    static std::uint8_t Channel(std::uint8_t from, std::uint8_t to, float t) {
        const float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
        if (!(v == v)) return from;
        // The clamp is needed because an unclamped t can overshoot a byte. The cast truncates, so
        // 0 to 255 at t = 0.5 gives 127.
        return static_cast<std::uint8_t>(Mathf::Clamp(v, 0.0f, 255.0f));
    }
};

}  // namespace engine

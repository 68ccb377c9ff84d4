/*
 * Holds a float RGBA colour with its constants, arithmetic, blending and HSV conversions.
 * Operators work on all four channels, alpha included, and none of them clamps, so sums and scaled
 * values may leave [0, 1]. The binary operators are built on the compound ones, and equality is
 * delegated to Vector4. Code that needs bytes converts through Color32, which does the clamping.
 */
#pragma once
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

// Linear RGBA colour with float channels, normally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default-made colour is therefore transparent black, the same as clear(), not opaque black.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Leaving alpha out means fully opaque, unlike the default constructor.
    constexpr Color(float r_, float g_, float b_) : r(r_), g(g_), b(b_), a(1.0f) {}
    // Explicit, so a vector never turns into a colour unnoticed; x, y, z, w map to r, g, b, a
    // unclamped.
    constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The engine's yellow is a warm one, not pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    // "RGBA(r.rrr, g.ggg, b.bbb, a.aaa)" for logs.
    std::string ToString() const;
    // The weights add up to 1, so white stays 1 while pure green reads 0.587. Alpha plays no part.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Looks at r, g and b alone; a value above 1 shows that the colour exceeds the normal range.
    float maxColorComponent() const { return Mathf::Max({r, g, b}); }

    // Index 0..3 is r, g, b, a; anything else is logged and reads r.
    float& operator[](int index);
    float operator[](int index) const;

    // Clamps t first, so the result never goes beyond either end colour.
    static Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    // Here t outside [0, 1] extrapolates: a channel going from 0.2 to 0.5 reaches 0.8 at t = 2.
    static Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Hue, saturation and value all in [0, 1].
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // Hue wraps, so 1.25 equals 0.25, but v is not clamped and values above 1 carry through to the
    // channels.
    static Color HSVToRGB(float h, float s, float v);

    // Alpha adds up too: two opaque colours give an alpha of 2.
    constexpr Color& operator+=(const Color& o) {
        r += o.r;
        g += o.g;
        b += o.b;
        a += o.a;
        return *this;
    }
    constexpr Color& operator-=(const Color& o) {
        r -= o.r;
        g -= o.g;
        b -= o.b;
        a -= o.a;
        return *this;
    }
    constexpr Color& operator*=(const Color& o) {
        r *= o.r;
        g *= o.g;
        b *= o.b;
        a *= o.a;
        return *this;
    }
    // Fades alpha along with the colour: half of opaque white is (0.5, 0.5, 0.5, 0.5).
    constexpr Color& operator*=(float s) {
        r *= s;
        g *= s;
        b *= s;
        a *= s;
        return *this;
    }
    // s must not be zero if the channels are to stay finite.
    constexpr Color& operator/=(float s) {
        r /= s;
        g /= s;
        b /= s;
        a /= s;
        return *this;
    }
};

// Taking the left operand by value gives the compound operator a copy to modify, so the caller's
// colour is left alone.
constexpr Color operator+(Color x, const Color& y) { return x += y; }
constexpr Color operator-(Color x, const Color& y) { return x -= y; }
constexpr Color operator*(Color x, const Color& y) { return x *= y; }
constexpr Color operator*(Color x, float s) { return x *= s; }
constexpr Color operator*(float s, Color x) { return x *= s; }
constexpr Color operator/(Color x, float s) { return x /= s; }

// Approximate, like Vector4.
inline bool operator==(const Color& x, const Color& y) { return x.ToVector4() == y.ToVector4(); }
// Defined through == so that both share the same tolerance and cannot disagree.
inline bool operator!=(const Color& x, const Color& y) { return !(x == y); }

// Full-precision components (test failure messages).
std::ostream& operator<<(std::ostream& os, const Color& value);

}  // namespace engine

/*
 * Formats colours, gives checked access to channels by index, and converts between RGB and HSV.
 * Both conversions ignore alpha on input, and HSVToRGB returns an opaque colour. Hue is a fraction
 * of a full turn split into six sectors, so 1/6 is one sector.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <ostream>
#include <string>

#include "engine/math/VectorAccess.h"

namespace engine {

std::string Color::ToString() const { return detail::FormatComponents("RGBA", 3, {r, g, b, a}); }

float& Color::operator[](int index) { return detail::ComponentAt("Color", index, {&r, &g, &b, &a}); }

// The cast lets the const read share the index check of the non-const overload; the channel is
// only read.
float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float maxC = Mathf::Max({rgb.r, rgb.g, rgb.b});
    const float minC = Mathf::Min({rgb.r, rgb.g, rgb.b});
    const float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // Greys have no hue, so 0 is reported and the divisions by delta below are avoided.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    if (maxC == rgb.r) {
        hue = (rgb.g - rgb.b) / delta;
    } else if (maxC == rgb.g) {
        hue = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        hue = 4.0f + (rgb.r - rgb.g) / delta;
    }
    hue /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which
    // wraps to 0.917.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    if (!std::isfinite(h)) h = 0.0f;
    const float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat can return exactly 1, making scaled 6; the modulo brings that back to sector 0.
    const int sector = static_cast<int>(std::floor(scaled)) % 6;
    const float f = scaled - std::floor(scaled);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

std::ostream& operator<<(std::ostream& os, const Color& value) {
    return os << "RGBA(" << value.r << ", " << value.g << ", " << value.b << ", " << value.a << ")";
}

}  // namespace engine

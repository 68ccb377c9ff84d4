/*
 * Stores a rectangle as one corner plus a size and derives the far edges, centre and corners from
 * them on demand. Setters come in two kinds: edge setters change the size, while position and
 * centre setters move the rectangle without resizing it. Sizes are not checked, so a width or
 * height may go negative; the plain hit tests work on the edges as stored, and the allowInverse
 * overloads put them in order first.
 */
#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned 2D rectangle: position (x, y) is the minimum corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    // The corners are not sorted: an xmax below xmin gives a negative width.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    void Set(float newX, float newY, float newWidth, float newHeight) {
        x = newX;
        y = newY;
        width = newWidth;
        height = newHeight;
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Moving one edge keeps the opposite edge in place.
    void SetXMin(float v) {
        // The far edge is derived from x, so it must be read before x changes. With x 2 and width
        // 6, SetXMin(5) keeps the far edge at 8 and leaves width 3.
        const float oldMax = xMax();
        x = v;
        width = oldMax - x;
    }
    void SetYMin(float v) {
        const float oldMax = yMax();
        y = v;
        height = oldMax - y;
    }
    // A value below x makes the width negative; x itself stays put.
    void SetXMax(float v) { width = v - x; }
    void SetYMax(float v) { height = v - y; }
    void SetMin(const Vector2& v) {
        SetXMin(v.x);
        SetYMin(v.y);
    }
    void SetMax(const Vector2& v) {
        SetXMax(v.x);
        SetYMax(v.y);
    }
    // These keep the size.
    void SetPosition(const Vector2& v) {
        x = v.x;
        y = v.y;
    }
    void SetCenter(const Vector2& v) {
        // Uses the current size, so when both change, set the size before the centre.
        x = v.x - width * 0.5f;
        y = v.y - height * 0.5f;
    }
    void SetSize(const Vector2& v) {
        width = v.x;
        height = v.y;
    }

    // Min edges inclusive, max edges exclusive. With allowInverse a negative
    // width or height still counts.
    bool Contains(const Vector2& point) const {
        // The half-open test means two rectangles sharing an edge don't both claim a point on it.
        // With a zero or negative width or height no point can pass.
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    bool Contains(const Vector3& point) const { return Contains(Vector2(point.x, point.y)); }
    bool Contains(const Vector3& point, bool allowInverse) const;
    bool Overlaps(const Rect& other) const {
        // Strict comparisons, so rectangles that merely touch along an edge don't overlap.
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }
    bool Overlaps(const Rect& other, bool allowInverse) const;

    // (0, 0) is the min corner, (1, 1) the max corner.
    static Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalized) {
        // Not clamped: a normalized x of 1.5 lands half a width beyond the max edge.
        return {rect.x + rect.width * normalized.x, rect.y + rect.height * normalized.y};
    }
    static Vector2 PointToNormalized(const Rect& rect, const Vector2& point);

    // Compares the four floats exactly, unlike the approximate == of Vector2.
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine

/*
 * Builds sprites and converts their pixel rectangles to texture coordinates. Sprites hold a shared
 * pointer to their texture, so several can be cut from one.
 */
#include "engine/ui/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit, const Vector4& border) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // Zero or a negative scale falls back to 100.
    s->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    s->border = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::Placeholder() {
    // Built on the first call and then shared, so changing the returned sprite changes it for
    // every user.
    static const std::shared_ptr<Sprite> sprite = [] {
        auto tex = std::make_shared<Texture2D>(8, 8);
        // Squares of 4 pixels: at (5, 1) the sum is 1 + 0, odd, so black; at (1, 1) it is 0, so
        // magenta.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                tex->SetPixel(x, y, ((x / 4 + y / 4) % 2) ? Color32{0, 0, 0, 255} : Color32{255, 0, 255, 255});
        tex->filterMode = FilterMode::Point;
        tex->name = "missing sprite";
        auto s = Create(tex, Rect(0, 0, 8, 8));
        s->placeholder = true;
        s->name = "missing sprite";
        return s;
    }();
    return sprite;
}

Vector4 Sprite::outerUV() const {
    // Without a texture of usable size there is nothing to divide by, so the full 0..1 range is
    // returned.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return Vector4(0, 0, 1, 1);
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return Vector4(rect.xMin() / w, rect.yMin() / h, rect.xMax() / w, rect.yMax() / h);
}

Vector4 Sprite::innerUV() const {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return Vector4(0, 0, 1, 1);
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // For a rect from x 10 to 50 in a texture 100 wide, with left and right borders of 5, u runs
    // from 0.15 to 0.45.
    return Vector4((rect.xMin() + border.x) / w, (rect.yMin() + border.y) / h, (rect.xMax() - border.z) / w,
                   (rect.yMax() - border.w) / h);
}

}  // namespace engine

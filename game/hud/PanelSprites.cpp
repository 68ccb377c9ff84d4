/*
 * Swaps the pictures of UI images while leaving the layout's own picture in place when no sprite
 * is found. ShowBig also sizes the image, and Set only changes its sprite.
 */
#include "hud/PanelSprites.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/UGUIAtlas.h"

void PanelSprites::ShowBig(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite, float scale) {
    if (!image || !sprite) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(image->transform());
    // Must be read before SetNativeSize, which overwrites the layout's size.
    const engine::Vector2 box = rect ? rect->sizeDelta() : engine::Vector2(0, 0);
    image->sprite = sprite;
    image->SetNativeSize();
    if (rect) {
        const engine::Vector2 native = rect->sizeDelta();
        // Only a picture smaller than the box on both axes is enlarged: 50 × 50 in a 200 × 100 box
        // has a fit of min(4, 2) = 2 and becomes 100 × 100.
        if (native.x > 0 && native.y > 0 && native.x < box.x && native.y < box.y) {
            const float fit = std::min(box.x / native.x, box.y / native.y);
            rect->SetSizeDelta(engine::Vector2(native.x * fit, native.y * fit));
        }
    }
    image->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void PanelSprites::Set(engine::Image* image, const char* name, const char* fallback) {
    if (!image) return;
    auto sprite = UGUIAtlas::GetSprite(name);
    if (!sprite && fallback) sprite = UGUIAtlas::GetSprite(fallback);
    if (sprite) image->sprite = sprite;
}

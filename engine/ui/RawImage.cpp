/*
 * Draws a texture as a single quad over the rectangle, with uvRect choosing the part shown, and
 * reads the same settings from prefabs.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

void RawImage::OnPopulateMesh(VertexHelper& vh) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    vh.AddQuad(r.min(), r.max(), vertexColor(), uvRect.min(), uvRect.max());
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture) return;
    // With both anchors at one point the parent's size adds nothing, so sizeDelta below is the
    // whole size.
    rt->SetAnchorMax(rt->anchorMin());
    // A texture 256 wide with a uvRect width of 0.5 gives a width of 128.
    rt->SetSizeDelta(Vector2(texture->width() * uvRect.width, texture->height() * uvRect.height));
}

void RawImage::Declare(ComponentDecl<RawImage>& d) {
    // The texture's own "wrapMode" (after "texture"): Clamp, Repeat or Mirror.
    static const EnumNames<TextureWrapMode> wrapModes = {
        {"Clamp", TextureWrapMode::Clamp}, {"Repeat", TextureWrapMode::Repeat}, {"Mirror", TextureWrapMode::Mirror}};
    d.Name("RawImage")
        .Base<Graphic>()
        .Asset("texture", &RawImage::texture, [](const std::string& path) { return SpriteLibrary::LoadTexture(path); })
        .Field("uvRect", &RawImage::uvRect)
        .Custom("wrapMode", [](RawImage& r, const Json& j, PrefabReader&) {
            if (!j.is_string()) return false;
            // With no texture to hold it, a valid string is accepted and dropped.
            if (!r.texture) return true;
            TextureWrapMode mode = TextureWrapMode::Clamp;  // unknown names clamp
            EnumCodec<TextureWrapMode>::Read(j, mode, wrapModes);
            // Written to the texture itself, so whoever shares that texture gets the mode too.
            r.texture->wrapMode = mode;
            return true;
        });
}

}  // namespace engine

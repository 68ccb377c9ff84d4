#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiFields.h"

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
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(Vector2(texture->width() * uvRect.width, texture->height() * uvRect.height));
}

void RawImage::Deserialize(const Json& f, PrefabReader& reader) {
    Graphic::Deserialize(f, reader);
    using namespace uifields;
    if (Has(f, "texture") && f["texture"].is_string()) {
        texture = SpriteLibrary::LoadTexture(f["texture"].get<std::string>());
        if (!texture) reader.Warn("texture \"" + f["texture"].get<std::string>() + "\" not found");
    }
    if (Has(f, "uvRect")) {
        const Vector4 v = reader.ReadVector4(f["uvRect"]);
        uvRect = Rect(v.x, v.y, v.z, v.w);
    }
    if (Has(f, "wrapMode") && texture && f["wrapMode"].is_string()) {
        const std::string w = f["wrapMode"].get<std::string>();
        texture->wrapMode = w == "Repeat" ? TextureWrapMode::Repeat : w == "Mirror" ? TextureWrapMode::Mirror
                                                                                     : TextureWrapMode::Clamp;
    }
}

}  // namespace engine

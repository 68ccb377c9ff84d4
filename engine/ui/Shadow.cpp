#include "engine/ui/Shadow.h"

#include "engine/ui/UiFields.h"

namespace engine {

void Shadow::ModifyMesh(VertexHelper& vh) {
    vh.AddShadowCopy(effectDistance, Color32(effectColor), useGraphicAlpha, vh.currentVertCount(),
                     vh.currentIndexCount());
}

void Shadow::Deserialize(const Json& f, PrefabReader& reader) {
    using namespace uifields;
    if (Has(f, "effectColor")) effectColor = reader.ReadColor(f["effectColor"]);
    if (Has(f, "effectDistance")) effectDistance = reader.ReadVector2(f["effectDistance"]);
    Bool(f, "useGraphicAlpha", useGraphicAlpha);
    Enabled(f, *this);
}

}  // namespace engine

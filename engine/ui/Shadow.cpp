/*
 * Requests an offset, tinted copy of the mesh, passing the vertex and index counts as they stand
 * before the copy is added.
 */
#include "engine/ui/Shadow.h"

#include "engine/scene/ComponentDecl.h"

namespace engine {

void Shadow::ModifyMesh(VertexHelper& vh) {
    vh.AddShadowCopy(effectDistance, Color32(effectColor), useGraphicAlpha, vh.currentVertCount(),
                     vh.currentIndexCount());
}

void Shadow::Declare(ComponentDecl<Shadow>& d) {
    d.Name("Shadow")
        .Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha)
        .Base<Behaviour>();
}

}  // namespace engine

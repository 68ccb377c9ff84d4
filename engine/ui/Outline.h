#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/ui/Shadow.h"

namespace engine {

// Four shadow copies, one towards each diagonal, under the graphic.
class Outline : public Shadow {
public:
    static void Declare(ComponentDecl<Outline>& d) { d.Name("Outline").Base<Shadow>(); }
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine

#pragma once
#include "engine/ui/Shadow.h"

namespace engine {

// Four shadow copies, one towards each diagonal, under the graphic.
class Outline : public Shadow {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine

#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Graphic;

// Changes the mesh of the graphic on the same object after it is built
// (Shadow, Outline, or a game script that underlines a text by appending a
// quad). Effects run in component order; disabled ones are skipped.
class BaseMeshEffect : public Behaviour {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    Graphic* graphic() const;
};

}  // namespace engine

#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// Keeps its rectangle (a full-screen panel under a screen-space canvas)
// inside the screen's safe area by setting its anchors from it, every
// layout pass.
class SafeAreaFitter : public Behaviour, public ILayoutSelfController {
public:
    void Apply();
    void OnEnable() override { Apply(); }
    void SetLayoutHorizontal() override { Apply(); }
    void SetLayoutVertical() override {}
    static void Declare(ComponentDecl<SafeAreaFitter>& d);
};

}  // namespace engine

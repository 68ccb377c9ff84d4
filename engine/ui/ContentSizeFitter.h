#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class RectTransform;

// Sizes its own rectangle to the min or preferred size of its content
// (a text, or a layout group on the same object).
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    static void Declare(ComponentDecl<ContentSizeFitter>& d);

private:
    void Fit(int axis);
};

}  // namespace engine

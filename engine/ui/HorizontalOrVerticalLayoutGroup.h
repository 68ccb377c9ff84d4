/*
 * Lays children out in a row or a column with one shared implementation. The two concrete groups
 * differ only in the isVertical flag they hand to CalcAlongAxis and SetChildrenAlongAxis; axis 0
 * is horizontal and axis 1 vertical in both. Sizes are calculated first, then the SetLayout
 * methods place the children axis by axis.
 */
#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in one row or column, spacing apart. With childControlWidth/Height
// the group sets the children's sizes from their min/preferred/flexible
// sizes; with childForceExpand the spare room is shared between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

    static void Declare(ComponentDecl<HorizontalOrVerticalLayoutGroup>& d);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    // The three sizes come back through the reference parameters; controlSize and forceExpand are
    // the group's settings for the given axis.
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Declare(ComponentDecl<HorizontalLayoutGroup>& d) {
        d.Name("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    }
    void CalculateLayoutInputHorizontal() override {
        // The base call refreshes the list of children before this axis is measured.
        // CalculateLayoutInputVertical makes no such call itself, so the horizontal calculation
        // has to come first.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static void Declare(ComponentDecl<VerticalLayoutGroup>& d) {
        d.Name("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    }
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine

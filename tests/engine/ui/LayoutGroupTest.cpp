/*
 * Lays out children with the row, column and grid groups and with the size fitter, then compares
 * the resulting rectangles with hand-worked sums. Build makes the group and its children, a test
 * sets properties and forces a rebuild, and InGroup reads the positions back measured from the
 * group's top-left corner. Property changes are followed by another rebuild before anything is
 * read. The last test leaves the rebuild to a normal engine step instead.
 */
#include "UiTestFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace uitest {
namespace {

class LayoutGroupTest : public UiTest {
protected:
    RectTransform* group = nullptr;
    std::vector<RectTransform*> kids;
    // Children start at 30 by 30 but ask for the preferred size in both directions, so a result
    // shows whether the group used the child's own size or its request. Call it once per test,
    // since it appends to kids without clearing.
    void Build(Vector2 size, int count, float preferred) {
        Canvas* canvas = MakeCanvas();
        group = MakeRect("Group", canvas->transform(), size);
        // Puts the group's local origin at its top-left corner. InGroup relies on this; with
        // another pivot its results would be shifted.
        group->SetPivot({0, 1});
        for (int i = 0; i < count; ++i) {
            RectTransform* k = MakeRect("Kid" + std::to_string(i), group, {30, 30});
            auto* le = k->gameObject()->AddComponent<LayoutElement>();
            le->preferredWidthValue = preferred;
            le->preferredHeightValue = preferred;
            kids.push_back(k);
        }
    }
    // The child's rectangle in the group's space: x from the left, y from the top down.
    Rect InGroup(const RectTransform* k) const {
        const auto c = k->GetWorldCorners();
        const Vector3 a = group->InverseTransformPoint(c[1]);  // top-left
        const Vector3 b = group->InverseTransformPoint(c[3]);  // bottom-right
        // Local y is negative below the origin, so negating it makes a child 5 units below the top
        // edge read as y 5 and turns the top corner into the minimum.
        return Rect::MinMaxRect(a.x, -a.y, b.x, -b.y);
    }
};

TEST_F(LayoutGroupTest, HorizontalRowWithPaddingSpacingAndAlignment) {
    Build({500, 100}, 3, 80);
    auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom.
    h->padding = RectOffset{10, 20, 5, 15};
    h->spacing = 6;
    h->childForceExpandWidth = false;
    h->childForceExpandHeight = false;
    h->childAlignment = TextAnchor::MiddleRight;
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // 3 * 80 + 2 * 6 = 252 wide, pushed right against the 20 px padding.
    const float start = 500 - 20 - 252;
    // Each step is 80 + 6 = 86, so the children start at 228, 314 and 400, and the last one ends
    // at 480, where the right padding begins.
    for (int i = 0; i < 3; ++i) {
        const Rect r = InGroup(kids[static_cast<size_t>(i)]);
        EXPECT_NEAR(r.x, start + i * 86.0f, 1e-3f) << i;
        EXPECT_NEAR(r.width, 80, 1e-3f);
        // Padding of 5 + 15 leaves exactly the 80 a child asks for, so the centring term is zero
        // and y is 5.
        EXPECT_NEAR(r.y, 5 + (100 - 20 - 80) / 2.0f, 1e-3f);  // centred in the padded height
    }
    EXPECT_NEAR(h->preferredWidth(), 10 + 20 + 252, 1e-3f);

    // Force expand shares the spare room; ignored children are left out.
    kids[1]->gameObject()->GetComponent<LayoutElement>()->ignore = true;
    h->childForceExpandWidth = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // Two children and one gap remain: (500 - 30 - 6) / 2 = 232 each, which puts the last child at
    // 10 + 232 + 6 = 248.
    const float each = (500 - 30 - 6) / 2.0f;
    EXPECT_NEAR(InGroup(kids[0]).width, each, 1e-3f);
    EXPECT_NEAR(InGroup(kids[2]).x, 10 + each + 6, 1e-3f);
}

TEST_F(LayoutGroupTest, VerticalColumnControlsOrKeepsChildSizes) {
    Build({200, 400}, 3, 50);
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->padding = RectOffset{4, 4, 8, 0};
    v->spacing = 10;
    v->childForceExpandHeight = false;
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // Rows advance by 50 + 10, giving y 8, 68 and 128. The width is 200 less 4 on either side.
    for (int i = 0; i < 3; ++i) {
        const Rect r = InGroup(kids[static_cast<size_t>(i)]);
        EXPECT_NEAR(r.y, 8 + i * 60.0f, 1e-3f);
        EXPECT_NEAR(r.height, 50, 1e-3f);
        EXPECT_NEAR(r.width, 192, 1e-3f);  // stretched across (force expand width)
    }
    // Not controlling sizes keeps the children's own sizes.
    for (RectTransform* k : kids) k->SetSizeDelta({30, 30});
    // With control off the group only places children. The sizes had to be reset first because the
    // controlled pass had made them 192 by 50. The second child now starts at 8 + 30 + 10 = 48.
    v->childControlWidth = false;
    v->childControlHeight = false;
    v->childForceExpandWidth = false;
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_NEAR(InGroup(kids[1]).y, 8 + 40, 1e-3f);
    EXPECT_NEAR(InGroup(kids[1]).width, 30, 1e-3f);
    // A nested group reports its size to its parent: a fitter sizes the column.
    auto* fitter = group->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // The fitter replaces the built height of 400 with 118, the top padding plus three rows and
    // two gaps.
    EXPECT_NEAR(group->rect().height, 8 + 3 * 30 + 2 * 10, 1e-3f);
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheCornerWithAConstraint) {
    Build({400, 400}, 5, 10);
    auto* g = group->gameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 20};
    g->padding = RectOffset{5, 5, 5, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 2;
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    const Rect r4 = InGroup(kids[4]);  // third row, first column
    EXPECT_NEAR(r4.x, 5, 1e-3f);
    // Index 4 in two columns is row 2, column 0. A row advances by 50 + 20 = 70, so y is 5 + 140 =
    // 145.
    EXPECT_NEAR(r4.y, 5 + 2 * 70, 1e-3f);
    EXPECT_NEAR(InGroup(kids[1]).x, 5 + 110, 1e-3f);
    // Three rows have only two gaps, hence the 20 taken off: 10 + 210 - 20 = 200.
    EXPECT_NEAR(g->preferredHeight(), 10 + 3 * 70 - 20, 1e-3f);
    g->startCorner = GridLayoutGroup::Corner::UpperRight;
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // The first child moves to the right-hand column of the block, x 115, not to the right edge of
    // the 400-wide group.
    EXPECT_NEAR(InGroup(kids[0]).x, 5 + 110, 1e-3f);
}

TEST_F(LayoutGroupTest, FitterSizesATextToItsPreferredSize) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Label", canvas->transform(), {10, 10});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->text = "Fitted label";
    // Keeps the text from wrapping at the initial width of 10.
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    auto* fitter = rt->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Nothing forces a rebuild here, so adding the components must be enough to get the label laid
    // out.
    engine().Step();  // the frame's layout pass
    EXPECT_NEAR(rt->rect().width, text->preferredWidth(), 1e-3f);
    EXPECT_NEAR(rt->rect().height, text->preferredHeight(), 1e-3f);
    // Guards against the equalities above passing with an empty or unchanged size.
    EXPECT_GT(rt->rect().width, 50);
}

}  // namespace
}  // namespace uitest

/*
 * Lays children out in equal cells and reports how much room the grid needs. The two Calculate
 * methods turn the child count and the constraint into a number of columns or rows and then into a
 * size with padding and spacing. SetCellsAlongAxis then does the placing: its horizontal pass only
 * prepares the children, and its vertical pass positions them on both axes. The flexible height
 * depends on the current width, so width has to be settled before the vertical steps run.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/ComponentDecl.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren_.size());
    // At least 1, as it is used as a divisor below.
    const int n = std::max(1, constraintCount);
    int minColumns = 0, preferredColumns = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = n;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up: 7 children in 3 rows need 3 columns. The 0.001 keeps a float error in an
        // exact division, such as 6 / 3, from adding a column.
        minColumns = preferredColumns = static_cast<int>(std::ceil(count / static_cast<float>(n) - 0.001f));
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children give ceil(3.16) = 4 columns, while a single
        // column is the minimum.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding.horizontal());
    // Each column brings one gap and the last gap is taken off again: 3 cells of 100 with spacing
    // 10 and padding 20 make 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          pad + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren_.size());
    const int n = std::max(1, constraintCount);
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(n) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = n;
    } else {
        const float width = rectTransform() ? rectTransform()->rect().width : 0.0f;
        // Adding one spacing makes up for the last cell having no gap after it: width 340, padding
        // 20, cells of 100 and spacing 10 give 330 / 110 = 3 columns. The 0.001 keeps such an
        // exact fit from rounding down to 2.
        const int cellCountX = std::max(1, static_cast<int>(std::floor(
                                               (width - padding.horizontal() + spacing.x + 0.001f) /
                                               (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
    }
    const float space = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * minRows - spacing.y;
    // Minimum and preferred are the same, so the grid never reports a height that would cut off
    // rows.
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(rectChildren_.size());
    // Positions wait for the vertical pass because they need both the final width and height. Here
    // each child just gets the cell size and anchors at the parent's top left.
    if (axis == 0) {
        for (RectTransform* c : rectChildren_) {
            c->SetAnchors(Vector2(0, 1), Vector2(0, 1));
            c->SetSizeDelta(cellSize);
        }
        return;
    }
    const RectTransform* rt = rectTransform();
    // The empty case must leave here: std::clamp below needs an upper bound of at least 1.
    if (!rt || count == 0) return;
    const float width = rt->rect().width, height = rt->rect().height;
    const int n = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = n;
        // Integer division rounded up: 7 children in 3 columns give 2 + 1 = 3 rows.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = n;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A step of zero or less can't be divided by; INT_MAX stands for no limit and is clamped
        // to the child count further down.
        cellCountX = cellSize.x + spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                                   (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((height - padding.vertical() + spacing.y + 0.001f) /
                                                                   (cellSize.y + spacing.y))));
    }
    // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
    // the bottom.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Columns really in use, so that alignment works on the filled block: 2 children in a grid
        // 5 wide count as 2 columns.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
    }
    // Size of the block without padding, with one gap fewer than cells: 3 columns of 100 with
    // spacing 10 take 320.
    const Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                           actualY * cellSize.y + (actualY - 1) * spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    // With 3 cells per line, child 5 lands at x 2, y 1 when filling rows, and at x 1, y 2 when
    // filling columns.
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors the index for right and bottom corners: with 3 columns, x 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* c = rectChildren_[static_cast<size_t>(i)];
        SetChildAlongAxis(c, 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(c, 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

void GridLayoutGroup::Declare(ComponentDecl<GridLayoutGroup>& d) {
    // Static, so the tables stay valid after the call. A value added to one of these enums needs
    // an entry here to have a name.
    static const EnumNames<Corner> corners = {{"UpperLeft", Corner::UpperLeft},
                                              {"UpperRight", Corner::UpperRight},
                                              {"LowerLeft", Corner::LowerLeft},
                                              {"LowerRight", Corner::LowerRight}};
    static const EnumNames<Axis> axes = {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}};
    static const EnumNames<Constraint> constraints = {{"Flexible", Constraint::Flexible},
                                                      {"FixedColumnCount", Constraint::FixedColumnCount},
                                                      {"FixedRowCount", Constraint::FixedRowCount}};
    d.Name("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Enum("startCorner", &GridLayoutGroup::startCorner, corners)
        .Enum("startAxis", &GridLayoutGroup::startAxis, axes)
        .Enum("constraint", &GridLayoutGroup::constraint, constraints)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace engine

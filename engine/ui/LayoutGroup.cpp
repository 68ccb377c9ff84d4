/*
 * Gathers the children that take part in a layout, keeps the size totals per axis and turns
 * padding and alignment into positions. The horizontal input step refreshes rectChildren_ and so
 * comes before any use of that list. Axis 0 is measured from the left edge, axis 1 from the top.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    if (!transform()) return;
    for (Transform* t : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt || !rt->gameObject()->activeInHierarchy()) continue;
        bool ignored = false;
        for (const auto& c : rt->gameObject()->components())
            if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get())) {
                // A disabled behaviour has no say, while an ignorer that is not a Behaviour counts
                // regardless. One component asking to be ignored is enough.
                auto* b = dynamic_cast<Behaviour*>(c.get());
                if ((!b || b->enabled()) && ig->ignoreLayout()) ignored = true;
            }
        if (!ignored) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

// In a width of 300 with padding 10 on both sides and 180 of content, 100 is left over; an
// alignment factor of 0.5 starts the content at 10 + 50 = 60. When the content is too large the
// surplus is negative and the same factor shifts the start back.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const RectTransform* rt = rectTransform();
    const float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.0f;
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

// Leaves the size delta as it is on this axis and only moves the child.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

void LayoutGroup::Declare(ComponentDecl<LayoutGroup>& d) {
    d.Custom(
         "padding",
         [](LayoutGroup& g, const Json& p, PrefabReader& reader) {
             // Takes an array of four or an object with named sides. Fractions are cut off, so 4.7
             // becomes 4.
             if (p.is_array()) {
                 // [left, right, top, bottom]
                 const Vector4 v = reader.ReadVector4(p);
                 g.padding = RectOffset{int(v.x), int(v.y), int(v.z), int(v.w)};
                 return true;
             }
             if (!p.is_object()) return false;
             // Sides that are absent or not numbers keep their present value.
             for (auto [key, side] : {std::pair{"left", &RectOffset::left}, std::pair{"right", &RectOffset::right},
                                      std::pair{"top", &RectOffset::top}, std::pair{"bottom", &RectOffset::bottom}})
                 if (p.contains(key) && p[key].is_number()) g.padding.*side = static_cast<int>(p[key].get<double>());
             return true;
         },
         [](const LayoutGroup& g, const FieldText&) {
             // Written in the same order as the array form above, so the text reads back to the
             // same padding.
             const RectOffset& p = g.padding;
             return FieldText::Tuple({float(p.left), float(p.right), float(p.top), float(p.bottom)});
         })
        .Enum("childAlignment", &LayoutGroup::childAlignment, TextAnchorNames())
        .Base<Behaviour>();
}

}  // namespace engine

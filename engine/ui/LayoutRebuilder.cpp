#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

bool Live(const Component* c) {
    auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

template <class F>
void Calculate(Transform* t, F&& f) {
    if (!t->gameObject()->activeInHierarchy()) return;
    for (Transform* c : t->children()) Calculate(c, f);
    std::vector<ILayoutElement*> elements;
    for (const auto& c : t->gameObject()->components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get()); e && Live(c.get())) elements.push_back(e);
    for (ILayoutElement* e : elements) f(*e);
}

template <class F>
void Control(Transform* t, F&& f) {
    if (!t->gameObject()->activeInHierarchy()) return;
    std::vector<ILayoutController*> self, others;
    for (const auto& c : t->gameObject()->components()) {
        auto* ctl = dynamic_cast<ILayoutController*>(c.get());
        if (!ctl || !Live(c.get())) continue;
        (dynamic_cast<ILayoutSelfController*>(ctl) ? self : others).push_back(ctl);
    }
    for (ILayoutController* c : self) f(*c);
    for (ILayoutController* c : others) f(*c);
    for (Transform* c : t->children()) Control(c, f);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject()) return;
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace engine

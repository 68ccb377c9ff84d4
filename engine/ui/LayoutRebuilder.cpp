#include "engine/ui/LayoutRebuilder.h"

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

bool Live(const Component* c) {
    auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

// The layout components of a tree, parents before children (each
// component looked at once for all four passes).
struct LayoutParts {
    std::vector<ILayoutElement*> elements;        // in tree order
    std::vector<ILayoutController*> controllers;  // in tree order, self-sizing first per object
};

// Whether components of a type take part in layout at all: most of a
// tree's components (transforms, renderers, scripts) do not, and the casts
// that tell are asked once per type instead of twice per component and pass.
bool MayTakePart(const Component* comp) {
    static std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(*comp);
    auto it = known.find(type);
    if (it == known.end())
        it = known.emplace(type, dynamic_cast<const ILayoutElement*>(comp) ||
                                     dynamic_cast<const ILayoutController*>(comp)).first;
    return it->second;
}

void Collect(Transform* t, LayoutParts& parts) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    const size_t firstController = parts.controllers.size();
    size_t selfEnd = firstController;
    for (const auto& c : go->components()) {
        Component* comp = c.get();
        if (!MayTakePart(comp)) continue;
        auto* e = dynamic_cast<ILayoutElement*>(comp);
        auto* ctl = dynamic_cast<ILayoutController*>(comp);
        if ((!e && !ctl) || !Live(comp)) continue;
        if (e) parts.elements.push_back(e);
        if (ctl) {
            if (dynamic_cast<ILayoutSelfController*>(ctl))
                parts.controllers.insert(parts.controllers.begin() + static_cast<std::ptrdiff_t>(selfEnd++), ctl);
            else
                parts.controllers.push_back(ctl);
        }
    }
    for (Transform* child : t->children()) Collect(child, parts);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root || !root->gameObject()) return;
    LayoutParts parts;
    Collect(root, parts);
    // Sizes only matter to someone who sets rectangles from them.
    if (parts.controllers.empty()) return;
    // Children report before their parents: the reverse of tree order.
    for (auto it = parts.elements.rbegin(); it != parts.elements.rend(); ++it) (*it)->CalculateLayoutInputHorizontal();
    for (ILayoutController* c : parts.controllers) c->SetLayoutHorizontal();
    for (auto it = parts.elements.rbegin(); it != parts.elements.rend(); ++it) (*it)->CalculateLayoutInputVertical();
    for (ILayoutController* c : parts.controllers) c->SetLayoutVertical();
}

}  // namespace engine

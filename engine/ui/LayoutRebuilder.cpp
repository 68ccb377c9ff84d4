#include "engine/ui/LayoutRebuilder.h"

#include <cstddef>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// The layout components of a tree, parents before children (each
// component looked at once for all four passes).
struct LayoutParts {
    std::vector<ILayoutElement*> elements;        // in tree order
    std::vector<ILayoutController*> controllers;  // in tree order, self-sizing first per object
};

// What a component type is to layout, found by casts once per type: most of
// a tree's components (transforms, renderers, scripts) take no part, and
// for those that do, each interface sits at a fixed distance from the
// component within an object of that type.
struct LayoutRole {
    bool element = false;
    bool controller = false;
    bool selfSizing = false;
    bool behaviour = false;
    std::ptrdiff_t elementAt = 0, controllerAt = 0, behaviourAt = 0;
};

std::ptrdiff_t Distance(const void* from, const void* to) {
    return reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(from);
}

template <class T>
T* At(Component* c, std::ptrdiff_t distance) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + distance);
}

const LayoutRole& RoleOf(Component* comp) {
    static std::unordered_map<const std::type_info*, LayoutRole> known;
    const std::type_info* type = &typeid(*comp);
    auto it = known.find(type);
    if (it != known.end()) return it->second;
    LayoutRole role;
    if (auto* e = dynamic_cast<ILayoutElement*>(comp)) {
        role.element = true;
        role.elementAt = Distance(comp, e);
    }
    if (auto* ctl = dynamic_cast<ILayoutController*>(comp)) {
        role.controller = true;
        role.controllerAt = Distance(comp, ctl);
        role.selfSizing = dynamic_cast<ILayoutSelfController*>(ctl) != nullptr;
    }
    if (auto* b = dynamic_cast<Behaviour*>(comp)) {
        role.behaviour = true;
        role.behaviourAt = Distance(comp, b);
    }
    return known.emplace(type, role).first->second;
}

void Collect(Transform* t, LayoutParts& parts) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    const size_t firstController = parts.controllers.size();
    size_t selfEnd = firstController;
    for (const auto& c : go->components()) {
        Component* comp = c.get();
        const LayoutRole& role = RoleOf(comp);
        if (!role.element && !role.controller) continue;
        if (role.behaviour && !At<Behaviour>(comp, role.behaviourAt)->isActiveAndEnabled()) continue;
        if (role.element) parts.elements.push_back(At<ILayoutElement>(comp, role.elementAt));
        if (role.controller) {
            auto* ctl = At<ILayoutController>(comp, role.controllerAt);
            if (role.selfSizing)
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

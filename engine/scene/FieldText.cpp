/*
 * Turns field values into the text of an object dump. Reference handles pointers: it finds the
 * game object behind the target, asks PathOf for its place under root_, and adds the type name for
 * a component. The other functions are static and need no root; Tuple builds on Number.
 */
#include "engine/scene/FieldText.h"

#include <cstdio>
#include <string_view>

#include "engine/core/JsonUtils.h"
#include "engine/math/ColorUtility.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// Climbs from `go` and puts each name in front, stopping at root_, whose own name is left out:
// root A with B under it and C under B gives "B/C".
std::string FieldText::PathOf(const GameObject* go) const {
    std::string path;
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        if (t->gameObject() == root_) return path.empty() ? "<root>" : path;
        path = path.empty() ? t->gameObject()->name : t->gameObject()->name + "/" + path;
    }
    // The climb ended without meeting root_; Reference turns the empty string into "(outside)".
    return std::string();
}

std::string FieldText::Reference(const Object* target) const {
    if (!target) return "null";
    const auto* go = dynamic_cast<const GameObject*>(target);
    const auto* component = dynamic_cast<const Component*>(target);
    if (component) go = component->gameObject();
    const std::string path = go && root_ ? PathOf(go) : std::string();
    if (path.empty()) return "(outside)";
    if (!component) return path;
    std::string type = ComponentRegistry::Instance().NameOf(*component);
    if (type.empty()) type = "?";
    return path + ":" + type;
}

std::string FieldText::Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v + 0.0);  // + 0.0: no "-0"
    if (std::string_view(buf) == "-0") return "0";  // a tiny negative rounded away
    return buf;
}

std::string FieldText::Quoted(const std::string& s) { return JsonUtils::Dump(Json(s)); }

std::string FieldText::Tuple(std::initializer_list<float> parts) {
    std::string out = "(";
    for (float p : parts) {
        // Length 1 means only the bracket is there, so {1, 0.5} gives "(1, 0.5)" with no leading
        // comma.
        if (out.size() > 1) out += ", ";
        out += Number(p);
    }
    return out + ")";
}

std::string FieldText::List(const std::vector<std::string>& parts) {
    std::string out = "[";
    for (const std::string& p : parts) {
        if (out.size() > 1) out += ", ";
        out += p;
    }
    return out + "]";
}

std::string FieldText::ColorText(const Color& c) { return "#" + ColorUtility::ToHtmlStringRGBA(c); }

}  // namespace engine

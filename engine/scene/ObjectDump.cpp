/*
 * Writes an object tree as indented text, with parents before their children. Text starts the walk
 * at the root, DumpNode writes one object and recurses, and ComponentLine takes names and values
 * from the component registry.
 */
#include "engine/scene/ObjectDump.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

std::string ComponentLine(const Component& c, const FieldText& text) {
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    const ComponentFields* fields = registry.FieldsOf(c);
    if (!fields) return "(unregistered component)";
    std::string line = fields->name();
    for (const auto& [key, value] : fields->Texts(c, text)) line += " " + key + "=" + value;
    return line;
}

// Inactive state, layer and tag appear only where they differ from the defaults. At depth 1 an
// inactive "Box" on layer 3 gives "  Box inactive layer 3"; its components and its children are
// both indented by four spaces.
void DumpNode(const GameObject* go, const FieldText& text, int depth, std::string& out) {
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    out += indent + go->name;
    if (!go->activeSelf()) out += " inactive";
    if (go->layer() != 0) out += " layer " + std::to_string(go->layer());
    if (go->tag != "Untagged") out += " tag " + go->tag;
    out += "\n";
    for (const auto& c : go->components()) out += indent + "  " + ComponentLine(*c, text) + "\n";
    for (const Transform* child : go->transform()->children())
        DumpNode(child->gameObject(), text, depth + 1, out);
}

}  // namespace

std::string ObjectDump::Text(const GameObject* root) {
    if (!root) return "(none)\n";
    std::string out;
    DumpNode(root, FieldText(root), 0, out);
    return out;
}

}  // namespace engine

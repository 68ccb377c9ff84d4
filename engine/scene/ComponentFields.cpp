/*
 * Moves a component's declared fields between JSON, other components and text by walking `fields_`
 * in order and calling the closures stored in each entry. Read finds the value for each key, hands
 * it to that field's `read`, turns a refusal or a std::exception into a warning, and runs the
 * after-read hooks last. Copy and Texts skip entries whose closure is empty.
 */
#include "engine/scene/ComponentFields.h"

#include <exception>

#include "engine/core/JsonUtils.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldText.h"
#include "engine/scene/PrefabReader.h"

namespace engine {
namespace {

// The value at a dotted key, or null when any part is missing.
const Json* Lookup(const Json& fields, const std::string& key) {
    const Json* at = &fields;
    size_t start = 0;
    while (true) {
        // For "colors.normalColor" the first pass finds the dot at 6, takes "colors" and moves
        // `start` to 7; the second finds no dot, takes the rest and stops.
        const size_t dot = key.find('.', start);
        const std::string part =
            key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!at->is_object()) return nullptr;
        auto it = at->find(part);
        if (it == at->end()) return nullptr;
        at = &*it;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return at->is_null() ? nullptr : at;
}

std::string Excerpt(const Json& value) {
    std::string text = JsonUtils::Dump(value);
    // 37 characters plus the three dots keep the excerpt at 40.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

}  // namespace

void ComponentFields::Read(Component& component, const Json& fields, PrefabReader& reader) const {
    for (const ComponentField& f : fields_) {
        // An empty key reads the whole entry (fields that span several keys).
        const Json* value = f.key.empty() ? &fields : Lookup(fields, f.key);
        if (!value) continue;
        const std::string where = name_ + "." + f.key + " on \"" + component.name + "\"";
        try {
            // A refused or throwing field costs only itself: the loop goes on with the next key.
            if (!f.read(component, *value, reader))
                reader.Warn(where + ": unexpected value " + Excerpt(*value));
        } catch (const std::exception& e) {
            reader.Warn(where + ": " + e.what());
        }
    }
    // The hooks run even when no declared key was present or some were refused, so they can't
    // assume that a field was just set.
    for (const auto& after : afterRead_) after(component);
}

void ComponentFields::Copy(Component& to, const Component& from) const {
    for (const ComponentField& f : fields_)
        if (f.copy) f.copy(to, from);
}

std::vector<std::pair<std::string, std::string>> ComponentFields::Texts(const Component& component,
                                                                        const FieldText& text) const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const ComponentField& f : fields_)
        if (f.text) out.emplace_back(f.key, f.text(component, text));
    return out;
}

}  // namespace engine

#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class Component;
class PrefabReader;
class FieldText;

// One serialised field of a component type. The key may name a member of a
// nested object: "colors.normalColor" is fields["colors"]["normalColor"].
struct ComponentField {
    std::string key;
    // False when the value has the wrong shape (the member is left alone).
    std::function<bool(Component&, const Json&, PrefabReader&)> read;
    // Empty for keys that are only read (aliases, build-time inputs).
    std::function<std::string(const Component&, const FieldText&)> text;
    // Empty when the field is not a plain value (the copy constructor copies it).
    std::function<void(Component&, const Component&)> copy;
};

// The serialised fields of one component type, in declaration order, as a
// ComponentDecl built them: reads prefab fields, copies plain values and
// lists them for the object dump.
class ComponentFields {
public:
    const std::string& name() const { return name_; }
    const std::vector<ComponentField>& fields() const { return fields_; }

    // Reads every declared key present in `fields`; a value of the wrong type
    // or one that fails to read is logged with the file and the field, never thrown.
    void Read(Component& component, const Json& fields, PrefabReader& reader) const;
    // Copies the plain fields of `from` (same type) into `to`.
    void Copy(Component& to, const Component& from) const;
    // (key, value text) of every dumped field.
    std::vector<std::pair<std::string, std::string>> Texts(const Component& component,
                                                           const FieldText& text) const;

protected:
    std::string name_;
    std::vector<ComponentField> fields_;
    std::vector<std::function<void(Component&)>> afterRead_;
};

}  // namespace engine

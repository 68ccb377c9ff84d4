#pragma once
// A renderer's "material" field: a material file path or the material itself
// as an object ({"shader": "Unlit", "color": ...}).
#include <memory>
#include <string>

#include "engine/graphics/Material.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static bool Read(const Json& j, std::shared_ptr<Material>& out, PrefabReader& reader) {
        if (!j.is_string() && !j.is_object()) return false;
        Material::ReadField(j, reader.source(), out);
        return true;
    }
    static std::string Text(const std::shared_ptr<Material>& m, const FieldText&) {
        return m ? FieldText::Quoted(m->path) : std::string("null");
    }
};

}  // namespace engine

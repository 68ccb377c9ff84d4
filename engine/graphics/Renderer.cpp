/*
 * Gives a renderer its material slots, shared with other objects until material() or materials()
 * asks for private copies. The owned_ flags run parallel to sharedMaterials and say which slots
 * already hold such a copy, so those are not cloned again. Replacing a slot through
 * SetSharedMaterial or loading a list clears its flag, and the next request clones anew. Declare
 * ties the same slots to the "material" and "materials" fields.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/MaterialField.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Transform.h"

namespace engine {

// Pointers are copied first, then owned slots are cloned: with flags {false, true}, slot 0 stays
// shared and slot 1 gets a new Material.
Renderer::Renderer(const Renderer& other) : Behaviour(other), sharedMaterials(other.sharedMaterials) {
    // A copy of a renderer with its own materials gets its own copies too.
    for (size_t i = 0; i < other.owned_.size() && i < sharedMaterials.size(); ++i)
        if (other.owned_[i] && sharedMaterials[i]) {
            sharedMaterials[i] = std::make_shared<Material>(*sharedMaterials[i]);
            owned_.resize(sharedMaterials.size(), false);
            owned_[i] = true;
        }
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(m));
    else
        sharedMaterials[0] = std::move(m);
    if (!owned_.empty()) owned_[0] = false;
}

// The null placeholder makes slot 0 exist, and materials() turns it into a default Material. Other
// slots not yet owned are cloned by this call as well.
Material* Renderer::material() {
    if (sharedMaterials.empty()) sharedMaterials.push_back(nullptr);
    return materials()[0];
}

std::vector<Material*> Renderer::materials() {
    // Slots added directly to the public vector have no flag yet and start as not owned.
    owned_.resize(sharedMaterials.size(), false);
    std::vector<Material*> out;
    for (size_t i = 0; i < sharedMaterials.size(); ++i) {
        if (!owned_[i]) {
            const auto& source = sharedMaterials[i];
            auto copy = source ? std::make_shared<Material>(*source) : std::make_shared<Material>();
            copy->name += " (Instance)";
            sharedMaterials[i] = std::move(copy);
            owned_[i] = true;
        }
        out.push_back(sharedMaterials[i].get());
    }
    return out;
}

Bounds Renderer::bounds() const { return Bounds(transform() ? transform()->position() : Vector3(), {}); }

void Renderer::Declare(ComponentDecl<Renderer>& d) {
    d.Base<Behaviour>()
        .Custom(
            "material",
            [](Renderer& r, const Json& j, PrefabReader& reader) {
                if (!j.is_string() && !j.is_object()) return false;
                std::shared_ptr<Material> m;
                Material::ReadField(j, reader.source(), m);
                if (m) r.SetSharedMaterial(std::move(m));
                return true;
            },
            [](const Renderer& r, const FieldText& t) {
                return FieldCodec<std::shared_ptr<Material>>::Text(r.sharedMaterial(), t);
            })
        .Custom(
            "materials",
            [](Renderer& r, const Json& j, PrefabReader& reader) {
                if (!j.is_array()) return false;
                r.sharedMaterials.clear();
                // Flags of the old list would otherwise mark freshly loaded shared materials as
                // owned, and material() would hand them out uncloned.
                r.owned_.clear();
                for (const Json& entry : j) {
                    std::shared_ptr<Material> m;
                    Material::ReadField(entry, reader.source(), m);
                    // Null is pushed too, so later entries keep their index.
                    r.sharedMaterials.push_back(std::move(m));
                }
                return true;
            },
            [](const Renderer& r, const FieldText& t) {
                std::string out = "[";
                for (size_t i = 0; i < r.sharedMaterials.size(); ++i)
                    out += (i ? ", " : "") + FieldCodec<std::shared_ptr<Material>>::Text(r.sharedMaterials[i], t);
                return out + "]";
            });
}

}  // namespace engine

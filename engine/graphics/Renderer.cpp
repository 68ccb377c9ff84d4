#include "engine/graphics/Renderer.h"

#include "engine/scene/PrefabReader.h"
#include "engine/scene/Transform.h"

namespace engine {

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

Material* Renderer::material() {
    if (sharedMaterials.empty()) sharedMaterials.push_back(nullptr);
    return materials()[0];
}

std::vector<Material*> Renderer::materials() {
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

void Renderer::ReadRendererFields(const Json& f, PrefabReader& reader) {
    if (f.contains("material")) {
        std::shared_ptr<Material> m;
        Material::ReadField(f["material"], reader.source(), m);
        if (m)
            SetSharedMaterial(std::move(m));
        else if (!f["material"].is_string())
            reader.Warn("\"material\" must be a path or an object");
    }
    if (f.contains("materials")) {
        if (!f["materials"].is_array()) {
            reader.Warn("\"materials\" must be a list");
        } else {
            sharedMaterials.clear();
            owned_.clear();
            for (const Json& entry : f["materials"]) {
                std::shared_ptr<Material> m;
                Material::ReadField(entry, reader.source(), m);
                sharedMaterials.push_back(std::move(m));
            }
        }
    }
    if (f.contains("enabled") && f["enabled"].is_boolean()) SetEnabled(f["enabled"].get<bool>());
}

}  // namespace engine

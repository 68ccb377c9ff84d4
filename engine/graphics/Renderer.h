#pragma once
#include <memory>
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// What every drawing component shares (meshes, skinned meshes, lines, trails,
// particles): an on/off switch, its materials and a world-space box, so game
// code can hide or measure any of them without knowing the kind.
class Renderer : public Behaviour {
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    // One per sub-mesh; the first is the one most renderers use.
    std::vector<std::shared_ptr<Material>> sharedMaterials;

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material: a copy of the shared one made on first
    // use (so colour changes do not reach other objects).
    Material* material();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    // Own copies of every material (made on first use, like `material`).
    std::vector<Material*> materials();

    // World-space box of what is drawn (a point at the object when empty).
    virtual Bounds bounds() const;

    // "enabled"; "material": a path or inline fields (a path that does not
    // load keeps the material there was); "materials": a list of them.
    static void Declare(ComponentDecl<Renderer>& d);

private:
    std::vector<bool> owned_;  // which slots hold this renderer's own copies
};

}  // namespace engine

/*
 * Keeps enabled lights in a LiveList and picks from it the one that lights the scene. Declare ties
 * the prefab keys to the members, with the enums written as names.
 */
#include "engine/graphics/Light.h"

#include "engine/graphics/LiveList.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PrefabReader.h"

namespace engine {

Light* Light::main() {
    // Point and spot lights are in the list too, but are passed over here. With two enabled
    // directional lights, the one with the lower object id wins, whatever their intensity.
    for (Light* l : LiveList<Light>::Snapshot())
        if (l->enabled() && l->type == LightType::Directional) return l;
    return nullptr;
}

void Light::Declare(ComponentDecl<Light>& d) {
    static const EnumNames<LightType> types = {
        {"Directional", LightType::Directional}, {"Point", LightType::Point}, {"Spot", LightType::Spot}};
    static const EnumNames<LightShadows> shadowKinds = {
        {"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}};
    // "type" names the component in prefabs, so the light's kind is "lightType".
    d.Name("Light")
        .Base<Behaviour>()
        .Enum("lightType", &Light::type, types)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Enum("shadows", &Light::shadows, shadowKinds)
        .Field("shadowStrength", &Light::shadowStrength);
}

void Light::OnEnable() { LiveList<Light>::Add(this); }
void Light::OnDisable() { LiveList<Light>::Remove(this); }
void Light::OnDestroy() { LiveList<Light>::Remove(this); }

}  // namespace engine

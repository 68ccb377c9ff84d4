#include "engine/graphics/Light.h"

#include "engine/scene/Engine.h"
#include "engine/scene/PrefabReader.h"

namespace engine {

Light* Light::main() {
    for (Light* l : FindObjectsOfType<Light>())
        if (l->enabled() && l->type == LightType::Directional) return l;
    return nullptr;
}

void Light::Deserialize(const Json& f, PrefabReader& reader) {
    if (f.contains("type") && f["type"].is_string()) {
        const std::string t = f["type"].get<std::string>();
        if (t == "Directional") type = LightType::Directional;
        else if (t == "Point") type = LightType::Point;
        else if (t == "Spot") type = LightType::Spot;
        else reader.Warn("unknown light type \"" + t + "\"");
    }
    if (f.contains("color")) color = reader.ReadColor(f["color"]);
    if (f.contains("intensity") && f["intensity"].is_number()) intensity = f["intensity"].get<float>();
    if (f.contains("shadowStrength") && f["shadowStrength"].is_number()) shadowStrength = f["shadowStrength"].get<float>();
    if (f.contains("shadows") && f["shadows"].is_string()) {
        const std::string s = f["shadows"].get<std::string>();
        shadows = s == "Hard" ? LightShadows::Hard : s == "Soft" ? LightShadows::Soft : LightShadows::None;
    }
    if (f.contains("enabled") && f["enabled"].is_boolean()) SetEnabled(f["enabled"].get<bool>());
}

}  // namespace engine

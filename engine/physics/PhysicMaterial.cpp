/*
 * Loads surface materials from JSON and blends the values of two touching surfaces. Load registers
 * the file loader before asking Resources for the asset; the loader parses the text and ReadFrom
 * limits the numbers to usable ranges. Unreadable files give null, while a bad combine mode only
 * costs that setting.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

#include "engine/scene/AssetLoaders.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/JsonUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

// An absent key means Average without a message. An unknown string, an integer outside 0 to 3 or
// another type falls through to the logged error.
PhysicMaterialCombine ReadCombine(const Json& data, const char* key, const std::string& source) {
    if (!data.contains(key)) return PhysicMaterialCombine::Average;
    const Json& v = data[key];
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if (s == "Average") return PhysicMaterialCombine::Average;
        if (s == "Minimum") return PhysicMaterialCombine::Minimum;
        if (s == "Multiply") return PhysicMaterialCombine::Multiply;
        if (s == "Maximum") return PhysicMaterialCombine::Maximum;
    } else if (v.is_number_integer()) {
        int i = v.get<int>();
        if (i >= 0 && i <= 3) return static_cast<PhysicMaterialCombine>(i);
    }
    Debug::LogError("Physic material \"" + source + "\": " + key + " is not a combine mode, using Average");
    return PhysicMaterialCombine::Average;
}

}  // namespace

bool PhysicMaterial::ReadFrom(const Json& data, const std::string& source) {
    if (!data.is_object()) {
        Debug::LogError("Physic material \"" + source + "\" is not a JSON object");
        return false;
    }
    // Absent keys take the defaults given here, not the object's present values. Friction has a
    // floor of 0 but no ceiling, whereas bounciness 1.5 becomes 1.
    dynamicFriction = std::max(0.0f, JsonUtils::GetFloat(data, "dynamicFriction", 0.6f));
    staticFriction = std::max(0.0f, JsonUtils::GetFloat(data, "staticFriction", 0.6f));
    bounciness = std::clamp(JsonUtils::GetFloat(data, "bounciness", 0.0f), 0.0f, 1.0f);
    frictionCombine = ReadCombine(data, "frictionCombine", source);
    bounceCombine = ReadCombine(data, "bounceCombine", source);
    return true;
}

void PhysicMaterial::RegisterLoader() {
    // The static's initialiser runs once, even with several threads, so repeated loads do not
    // register the loader again.
    static bool done = [] {
        AssetLoaders::Instance().Register<PhysicMaterial>(
            {".json"}, [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
                auto text = AssetPaths::ReadText(file);
                if (!text) return nullptr;
                auto parsed = JsonUtils::Parse(*text, path);
                if (!parsed) return nullptr;
                auto m = std::make_shared<PhysicMaterial>();
                m->name = file.stem().string();
                // Collider writes this path back out as its "material" value, so it has to be the
                // resource path and not the file's location on disk.
                m->path = path;
                if (!m->ReadFrom(*parsed, path)) return nullptr;
                return m;
            });
        return true;
    }();
    (void)done;
}

std::shared_ptr<PhysicMaterial> PhysicMaterial::Load(std::string_view path) {
    RegisterLoader();
    return Resources::Load<PhysicMaterial>(path);
}

float PhysicMaterial::Combine(float a, float b, PhysicMaterialCombine modeA, PhysicMaterialCombine modeB) {
    // The mode with the higher enumerator value wins, so the order of the two surfaces does not
    // matter and the enum's order is part of the behaviour. For 0.6 and 0.2, Multiply gives 0.12
    // and Average 0.4.
    switch (std::max(modeA, modeB)) {
        case PhysicMaterialCombine::Minimum: return std::min(a, b);
        case PhysicMaterialCombine::Multiply: return a * b;
        case PhysicMaterialCombine::Maximum: return std::max(a, b);
        case PhysicMaterialCombine::Average: break;
    }
    return 0.5f * (a + b);
}

// One shared instance with the class's own initial values; it is const because colliders without a
// material all refer to it.
const PhysicMaterial& PhysicMaterial::Default() {
    static const PhysicMaterial material;
    return material;
}

}  // namespace engine

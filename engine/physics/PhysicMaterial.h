#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Asset.h"
#include "engine/core/Json.h"

namespace engine {

// How two materials' values are combined; of two different modes the later
// one in this list wins.
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// Friction and bounce of a collider's surface. Stored as a small JSON asset:
//   { "dynamicFriction": 0.6, "staticFriction": 0.6, "bounciness": 0,
//     "frictionCombine": "Average", "bounceCombine": "Average" }
class PhysicMaterial : public Asset {
public:
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // Loads by resource path (e.g. "Physics/Tire"); cached. A missing or
    // malformed asset is logged and gives nothing (colliders then use the default).
    static std::shared_ptr<PhysicMaterial> Load(std::string_view path);
    // Reads the fields of a JSON object; false (logged) when it is not one.
    bool ReadFrom(const Json& data, const std::string& source);
    // Registers the asset loader (idempotent).
    static void RegisterLoader();

    static float Combine(float a, float b, PhysicMaterialCombine modeA, PhysicMaterialCombine modeB);
    static const PhysicMaterial& Default();
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Asset;
class Material;

// What a shader draws beyond its plain look, and which global parameters
// and keywords drive it. A shader asset lists these names (they belong to
// the game); the renderer only reads the values they resolve to.
//
// A shader asset is "Shaders/<shader name>.shader.json" under the asset
// roots; shaders without one take "Shaders/Default.shader.json" when it
// exists, else no features:
//   {"bend": {"x": "...", "y": "...", "z": "..."},
//    "worldMap": {"globalKeyword": "...", "materialKeyword": "...", "texture": "...",
//                 "width": "...", "length": "...", "startZ": "..."},
//    "groundMask": {"globalKeyword": "...", "materialKeyword": "...", "texture": "...",
//                   "texelSize": "...", "startZ": "..."},
//    "passes": [{"blend": "premultiplied" | "replace" | "material", "tint": "material" | "clear" | "white",
//                "texture": true}, ...]}
class ShaderFeatures {
public:
    // When a feature draws: each keyword named here must be on (the global
    // one through Shader::EnableKeyword, the material one on the material).
    struct Switch {
        std::string globalKeyword;
        std::string materialKeyword;
    };
    // The world bend: float globals. A vertex d units ahead of the camera
    // moves sideways by x * 0.002 * d^2 and up by (y * 0.0001 + z * 0.002) * d^2.
    struct Bend {
        std::string x, y, z;
    };
    // A colour texture laid over the world's x/z plane and multiplied in:
    // `width` wide around x = 0, `length` long from z = `startZ` (float globals).
    struct WorldMap {
        Switch when;
        std::string texture, width, length, startZ;
    };
    // A one-channel mask over the ground that darkens where it is set:
    // `texelSize` (a vector global) holds 1 / world width and 1 / world length,
    // `startZ` (a float global) the world z of its near edge.
    struct GroundMask {
        Switch when;
        std::string texture, texelSize, startZ;
    };

    // How one pass of pixel drawing (Graphics::DrawTexture, Blit) writes.
    struct Pass {
        enum class Blend { Material, Premultiplied, Replace };  // Material: by its transparency
        enum class Tint { Material, Clear, White };
        Blend blend = Blend::Material;
        Tint tint = Tint::Material;
        bool texture = true;  // false: the source texture is left out (plain tint)
    };

    Bend bend;
    WorldMap worldMap;
    GroundMask groundMask;
    std::vector<Pass> passes;

    // Pass `index`; passes the shader does not list draw by the material.
    Pass PassAt(int index) const;

    // The values the features take for `material` right now. Features that
    // are switched off, or whose texture is unset, give a null texture.
    struct Values {
        Vector3 bend;
        std::shared_ptr<Asset> worldMap;
        Vector3 worldMapRange;  // width, length, startZ
        std::shared_ptr<Asset> groundMask;
        Vector4 groundMaskTexel;
        float groundMaskStartZ = 0.0f;
    };
    Values Evaluate(const Material& material) const;

    // Bad shapes log (naming `source`) and leave that feature out.
    static ShaderFeatures FromJson(const Json& doc, const std::string& source);
    // The asset of `shaderName`, or the default asset, or nothing.
    static ShaderFeatures Load(const std::string& shaderName);

private:
    static bool IsOn(const Switch& when, const Material& material);
};

}  // namespace engine

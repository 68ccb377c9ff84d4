#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/graphics/ShaderFeatures.h"

namespace engine {

// A shader by name ("Standard", "Unlit/Color", "Unlit/Texture",
// "Unlit/Transparent", "Particles/Additive", ...), plus the
// global parameters and keywords every material sees. The renderer maps
// names to its programs; unknown names draw like "Standard". What a shader
// draws beyond that (bend, world maps) and which globals feed it are its
// features, declared by its shader asset or set by the game.
//
// Globals are plain data so headless runs and tests can read back what the
// game set.
class Shader : public Asset {
public:
    Shader() = default;
    explicit Shader(std::string shaderName) { name = std::move(shaderName); }

    // Shared instance per name (never null); the first look-up of a name
    // reads its features from the shader asset (ShaderFeatures::Load).
    static std::shared_ptr<Shader> Find(const std::string& name);

    const ShaderFeatures& features() const { return features_; }
    void SetFeatures(ShaderFeatures features) { features_ = std::move(features); }
    static int PropertyToID(const std::string& name);
    static const std::string& IdToName(int id);

    static void SetGlobalFloat(const std::string& name, float value);
    static void SetGlobalFloat(int id, float value) { SetGlobalFloat(IdToName(id), value); }
    static void SetGlobalVector(const std::string& name, const Vector4& value);
    static void SetGlobalVector(int id, const Vector4& value) { SetGlobalVector(IdToName(id), value); }
    static void SetGlobalColor(const std::string& name, const Color& value);
    static void SetGlobalTexture(const std::string& name, std::shared_ptr<Asset> texture);
    static void SetGlobalTexture(int id, std::shared_ptr<Asset> texture) { SetGlobalTexture(IdToName(id), std::move(texture)); }
    static float GetGlobalFloat(const std::string& name);  // 0 when unset
    static Vector4 GetGlobalVector(const std::string& name);
    static Color GetGlobalColor(const std::string& name);
    static std::shared_ptr<Asset> GetGlobalTexture(const std::string& name);

    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);

    struct Globals {
        std::map<std::string, float> floats;
        std::map<std::string, Vector4> vectors;  // colours are stored here too
        std::map<std::string, std::shared_ptr<Asset>> textures;
        std::set<std::string> keywords;
        uint64_t version = 0;  // bumps on every change
    };
    static const Globals& globals();
    // Back to no globals (tests, engine restarts).
    static void ResetGlobals();

private:
    ShaderFeatures features_;
};

}  // namespace engine

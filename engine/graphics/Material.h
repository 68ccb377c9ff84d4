#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/Asset.h"
#include "engine/graphics/Shader.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class PrefabReader;

// How a surface looks: a shader by name and its parameters. "_Color",
// "_MainTex" and "_MainTex_ST" are the colour, main texture and its
// offset/scale fields; every other name lives in the per-name maps.
class Material : public Asset {
public:
    enum class RenderQueue { Background = 1000, Geometry = 2000, AlphaTest = 2450, Transparent = 3000, Overlay = 4000 };

    Material();
    explicit Material(std::shared_ptr<Shader> shader);
    explicit Material(const std::string& shaderName) : Material(Shader::Find(shaderName)) {}
    Material(const Material& other) = default;  // the copy of a material
    Material& operator=(const Material& other) = default;

    std::shared_ptr<Shader> shader;
    Color color = Color::white();
    std::shared_ptr<Asset> mainTexture;  // a Texture2D or RenderTexture
    Vector2 mainTextureOffset{0.0f, 0.0f};
    Vector2 mainTextureScale{1.0f, 1.0f};

    // Transparent materials blend with alpha and draw after opaque ones,
    // farthest first. Shaders named "...Transparent...", "Particles/..." or
    // "UI/..." are transparent unless set otherwise.
    bool transparent() const;
    void SetTransparent(bool t) { transparentOverride_ = t ? 1 : 0; }
    bool additive() const;  // "Particles/Additive", "...Additive..."
    // The queue number; -1 (the default) takes it from the transparency.
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetVector(const std::string& name, const Vector4& value);
    Vector4 GetVector(const std::string& name) const;
    void SetColor(const std::string& name, const Color& value);
    Color GetColor(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Asset> texture);
    std::shared_ptr<Asset> GetTexture(const std::string& name) const;
    void SetTextureOffset(const std::string& name, const Vector2& offset);
    void SetTextureScale(const std::string& name, const Vector2& scale);
    bool HasProperty(const std::string& name) const;

    void EnableKeyword(const std::string& keyword) { keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords.count(keyword) > 0; }

    std::map<std::string, float> floats;
    std::map<std::string, Vector4> vectors;  // colours too
    std::map<std::string, std::shared_ptr<Asset>> textures;
    std::set<std::string> keywords;

    // {"shader": "Unlit/Color", "color": "#FF0000FF", "texture": "Textures/road",
    //  "offset": [0,0], "scale": [1,1], "queue": 3000, "transparent": true,
    //  "floats": {"_Glossiness": 0.5}, "colors": {...}, "keywords": ["_FOG"]}.
    // Unknown shapes log and leave the defaults.
    static std::shared_ptr<Material> FromJson(const Json& fields, const std::string& source);
    // A ".mat.json" file under the asset roots, cached while someone holds it.
    static std::shared_ptr<Material> Load(const std::string& path);
    // A renderer's "material" field: a path to Load or an object for FromJson.
    // Any other value leaves `material` as it is.
    static void ReadField(const Json& field, const std::string& source, std::shared_ptr<Material>& material);
    // Lets Resources and addressable keys load materials like other assets
    // (the same ".mat.json" files as Load). Idempotent.
    static void RegisterLoader();
    // The default grey-white lit material shared by renderers without one.
    static std::shared_ptr<Material> Default();

    // How the renderer finds texture assets by path (the UI area installs a
    // Texture2D loader); null when none is set.
    using TextureLoader = std::shared_ptr<Asset> (*)(const std::string& path);
    static void SetTextureLoader(TextureLoader loader);
    static std::shared_ptr<Asset> LoadTexture(const std::string& path);

private:
    int renderQueue_ = -1;
    int transparentOverride_ = -1;
};

}  // namespace engine

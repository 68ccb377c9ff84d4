/*
 * Builds materials from JSON and stores their shader parameters. A path, an inline object and the
 * asset loader registry all end in FromJson, which fills a new material; only Load caches the
 * result. Setters and getters send a few reserved names to dedicated fields and the rest to the
 * maps. Transparency and queue use explicit settings first and the shader's name last. Textures
 * come through one installed function, which must be set before a material that names a texture is
 * parsed.
 */
#include "engine/graphics/Material.h"

#include "engine/scene/AssetLoaders.h"

#include <map>
#include <mutex>

#include "engine/core/AssetPaths.h"
#include "engine/core/JsonUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Returned by reference so that SetTextureLoader can assign to the same slot LoadTexture reads.
Material::TextureLoader& Loader() {
    static Material::TextureLoader loader = nullptr;
    return loader;
}

// A wrong length leaves the output untouched, but a non-number in the middle leaves it partly
// written, so callers use it only on success.
bool ReadNumbers(const Json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

std::optional<Color> ReadColorValue(const Json& j) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s.size() == 9 && s[0] == '#') {
            try {
                const unsigned long v = std::stoul(s.substr(1), nullptr, 16);
                // The first hex pair is the top byte: "#FF8000FF" gives red 255/255, green
                // 128/255, blue 0 and alpha 1.
                return Color(float((v >> 24) & 255) / 255.0f, float((v >> 16) & 255) / 255.0f,
                             float((v >> 8) & 255) / 255.0f, float(v & 255) / 255.0f);
            } catch (...) {
                // stoul throws when it finds no hex digits; the value then counts as no colour.
                return std::nullopt;
            }
        }
        // Six digits mean opaque. The added alpha makes nine characters, so the call goes only one
        // level deep.
        if (s.size() == 7 && s[0] == '#') return ReadColorValue(Json(s + "FF"));
        return std::nullopt;
    }
    float f[4] = {0, 0, 0, 1};
    // Three numbers leave the fourth at its initial 1, so the colour is opaque.
    if (ReadNumbers(j, f, 4) || ReadNumbers(j, f, 3)) return Color(f[0], f[1], f[2], f[3]);
    return std::nullopt;
}

}  // namespace

Material::Material() : Material(Shader::Find("Standard")) {}
Material::Material(std::shared_ptr<Shader> s) : shader(s ? std::move(s) : Shader::Find("Standard")) {
    // Read from the member, because s may have been moved from.
    name = shader->name;
}

bool Material::transparent() const {
    // The explicit setting beats the queue, and the queue beats the shader name: a "UI/" shader
    // with queue 2450 counts as opaque, since 2450 is below 3000.
    if (transparentOverride_ >= 0) return transparentOverride_ == 1;
    if (renderQueue_ >= 0) return renderQueue_ >= static_cast<int>(RenderQueue::Transparent);
    const std::string& n = shader->name;
    return Contains(n, "Transparent") || Contains(n, "Particles/") || Contains(n, "UI/") || Contains(n, "Additive") ||
           Contains(n, "Fade");
}

bool Material::additive() const { return Contains(shader->name, "Additive"); }

int Material::renderQueue() const {
    // There is no endless recursion below: transparent() reads the stored field, not this method.
    if (renderQueue_ >= 0) return renderQueue_;
    return static_cast<int>(transparent() ? RenderQueue::Transparent : RenderQueue::Geometry);
}

void Material::SetFloat(const std::string& n, float value) { floats[n] = value; }
float Material::GetFloat(const std::string& n) const {
    auto it = floats.find(n);
    return it == floats.end() ? 0.0f : it->second;
}

void Material::SetVector(const std::string& n, const Vector4& value) {
    // Reserved names stay out of the map, so the value has one home whether it is set by name or
    // through the field.
    if (n == "_Color") {
        color = Color(value);
    } else if (n == "_MainTex_ST") {
        mainTextureScale = {value.x, value.y};
        mainTextureOffset = {value.z, value.w};
    } else {
        vectors[n] = value;
    }
}
Vector4 Material::GetVector(const std::string& n) const {
    if (n == "_Color") return color.ToVector4();
    if (n == "_MainTex_ST") return {mainTextureScale.x, mainTextureScale.y, mainTextureOffset.x, mainTextureOffset.y};
    auto it = vectors.find(n);
    return it == vectors.end() ? Vector4() : it->second;
}
void Material::SetColor(const std::string& n, const Color& value) { SetVector(n, value.ToVector4()); }
Color Material::GetColor(const std::string& n) const { return Color(GetVector(n)); }

void Material::SetTexture(const std::string& n, std::shared_ptr<Asset> texture) {
    if (n == "_MainTex")
        mainTexture = std::move(texture);
    else
        textures[n] = std::move(texture);
}
std::shared_ptr<Asset> Material::GetTexture(const std::string& n) const {
    if (n == "_MainTex") return mainTexture;
    auto it = textures.find(n);
    return it == textures.end() ? nullptr : it->second;
}
void Material::SetTextureOffset(const std::string& n, const Vector2& offset) {
    if (n == "_MainTex")
        mainTextureOffset = offset;
    else {
        // Other textures keep both settings in one vector, so "_BumpMap" uses "_BumpMap_ST" with
        // scale in x, y and offset in z, w. Only the offset half is written, to preserve the
        // scale.
        Vector4& v = vectors[n + "_ST"];
        v.z = offset.x;
        v.w = offset.y;
    }
}
void Material::SetTextureScale(const std::string& n, const Vector2& scale) {
    if (n == "_MainTex")
        mainTextureScale = scale;
    else {
        Vector4& v = vectors[n + "_ST"];
        v.x = scale.x;
        v.y = scale.y;
    }
}
bool Material::HasProperty(const std::string& n) const {
    return n == "_Color" || n == "_MainTex" || n == "_MainTex_ST" || floats.count(n) || vectors.count(n) ||
           textures.count(n);
}

void Material::ReadField(const Json& field, const std::string& source, std::shared_ptr<Material>& material) {
    // A path that fails to load stores null, replacing the material the caller had.
    if (field.is_string())
        material = Load(field.get<std::string>());
    else if (field.is_object())
        material = FromJson(field, source);
}

std::shared_ptr<Material> Material::FromJson(const Json& f, const std::string& source) {
    // The shader is chosen before the shape check, so even a non-object yields a Standard material
    // rather than null.
    auto m = std::make_shared<Material>(Shader::Find(f.is_object() ? JsonUtils::GetString(f, "shader", "Standard") : "Standard"));
    m->path = source;
    if (!f.is_object()) {
        Debug::LogError("Material " + source + ": not a JSON object");
        return m;
    }
    if (f.contains("color")) {
        if (auto c = ReadColorValue(f["color"]))
            m->color = *c;
        else
            Debug::LogError("Material " + source + ": bad colour");
    }
    float v2[2];
    if (f.contains("offset") && ReadNumbers(f["offset"], v2, 2)) m->mainTextureOffset = {v2[0], v2[1]};
    if (f.contains("scale") && ReadNumbers(f["scale"], v2, 2)) m->mainTextureScale = {v2[0], v2[1]};
    if (f.contains("queue")) m->renderQueue_ = JsonUtils::GetInt(f, "queue", -1);
    // Set only when the key is present, because false is an override too and would stop the shader
    // name from deciding.
    if (f.contains("transparent")) m->SetTransparent(JsonUtils::GetBool(f, "transparent"));
    if (f.contains("texture") && f["texture"].is_string()) {
        const std::string tex = f["texture"].get<std::string>();
        m->mainTexture = LoadTexture(tex);
    }
    if (f.contains("floats") && f["floats"].is_object())
        for (const auto& [k, v] : f["floats"].items())
            if (v.is_number()) m->floats[k] = v.get<float>();
    if (f.contains("vectors") && f["vectors"].is_object())
        for (const auto& [k, v] : f["vectors"].items()) {
            float v4[4];
            // Going through SetVector lets "_Color" or "_MainTex_ST" listed here replace the
            // values read above.
            if (ReadNumbers(v, v4, 4)) m->SetVector(k, {v4[0], v4[1], v4[2], v4[3]});
        }
    // Read after the vectors, so a name in both groups ends up with the colour.
    if (f.contains("colors") && f["colors"].is_object())
        for (const auto& [k, v] : f["colors"].items())
            if (auto c = ReadColorValue(v)) m->SetColor(k, *c);
    if (f.contains("keywords") && f["keywords"].is_array())
        for (const Json& k : f["keywords"])
            if (k.is_string()) m->keywords.insert(k.get<std::string>());
    return m;
}

std::shared_ptr<Material> Material::Load(const std::string& p) {
    static std::mutex mutex;
    // Weak pointers let an unused material be freed. The key is the path as given, so two
    // spellings of one file give two materials.
    static std::map<std::string, std::weak_ptr<Material>> cache;
    // Held during reading and parsing, so two threads cannot load the same path twice. The mutex
    // is not recursive: a texture loader called from FromJson must not call Load.
    std::lock_guard lock(mutex);
    if (auto m = cache[p].lock()) return m;
    const auto file = AssetPaths::Resolve(p, {".mat.json", ".json"});
    const auto text = file ? AssetPaths::ReadText(*file) : std::nullopt;
    if (!text) {
        Debug::LogError("Material \"" + p + "\" not found");
        return nullptr;
    }
    const auto doc = JsonUtils::Parse(*text, p);
    // Failures are not cached, so the next call tries the file again.
    if (!doc) return nullptr;
    auto m = FromJson(*doc, p);
    cache[p] = m;
    return m;
}

void Material::RegisterLoader() {
    // A static initialiser runs once, even with several threads, which makes repeated calls
    // harmless.
    static const bool done = [] {
        AssetLoaders::Instance().Register<Material>(
            {".mat.json", ".mat"}, [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
                const auto text = AssetPaths::ReadText(file);
                const auto doc = text ? JsonUtils::Parse(*text, path) : std::nullopt;
                if (!doc) return nullptr;
                // This result does not enter Load's cache, so changes to it do not reach a
                // material obtained through Load.
                return FromJson(*doc, path);
            });
        return true;
    }();
    (void)done;
}

std::shared_ptr<Material> Material::Default() {
    // Everyone gets the same object, so an edit shows wherever it is used; copy it before changing
    // it.
    static std::shared_ptr<Material> m = [] {
        auto d = std::make_shared<Material>(Shader::Find("Standard"));
        d->name = "Default-Material";
        return d;
    }();
    return m;
}

// Materials parsed earlier are not revisited and keep the textures they got then.
void Material::SetTextureLoader(TextureLoader loader) { Loader() = loader; }
std::shared_ptr<Asset> Material::LoadTexture(const std::string& p) {
    if (!Loader()) {
        Debug::LogWarning("Material: no texture loader installed for \"" + p + "\"");
        return nullptr;
    }
    return Loader()(p);
}

}  // namespace engine

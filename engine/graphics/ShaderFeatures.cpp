/*
 * Turns a shader's JSON asset into the names of the globals and keywords behind its bend, world
 * map, ground mask and passes, then resolves those names for a given material. Load picks the
 * asset and hands the parsed document to FromJson, which fills one feature at a time so that a
 * malformed one does not cost the others. The result holds names rather than values, so Evaluate
 * reads the shader globals afresh on each call. An empty name means that nothing drives the
 * parameter: a float reads as zero and a keyword sets no condition.
 */
#include "engine/graphics/ShaderFeatures.h"

#include "engine/core/AssetPaths.h"
#include "engine/core/JsonUtils.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"

namespace engine {
namespace {

constexpr const char* kFolder = "Shaders/";
constexpr const char* kExtension = ".shader.json";
constexpr const char* kDefaultAsset = "Default";

// Reads the string fields `keys` of the object `doc[feature]` into `out`;
// false (logged) when the feature is there but not an object of strings.
bool ReadNames(const Json& doc, const char* feature, std::initializer_list<std::pair<const char*, std::string*>> keys,
               const std::string& source) {
    // Leaving a feature out is normal, so this returns false without logging and the caller keeps
    // its empty default.
    if (!doc.contains(feature)) return false;
    const Json& f = doc[feature];
    if (!f.is_object()) {
        Debug::LogError("Shader " + source + ": \"" + feature + "\" is not an object; the feature is left out");
        return false;
    }
    for (const auto& [key, out] : keys) {
        // A missing key leaves its string empty and the feature still counts as read.
        if (!f.contains(key)) continue;
        if (!f[key].is_string()) {
            Debug::LogError("Shader " + source + ": \"" + feature + "." + key + "\" is not a name; the feature is left out");
            // Fields listed before the bad one are already written by now, so callers pass a local
            // object and copy it only on true.
            return false;
        }
        *out = f[key].get<std::string>();
    }
    return true;
}

template <class E>
bool ReadEnum(const Json& pass, const char* key, std::initializer_list<std::pair<const char*, E>> names, E& out) {
    // An absent key is a success that keeps the default in `out`; only a value that is not a
    // string or not a listed name fails.
    if (!pass.contains(key)) return true;
    if (pass[key].is_string())
        for (const auto& [name, value] : names)
            if (pass[key].get<std::string>() == name) {
                out = value;
                return true;
            }
    return false;
}

// On false `pass` may be half filled, for example with a new blend but a bad tint, so the caller
// has to reset it.
bool ReadPass(const Json& j, ShaderFeatures::Pass& pass) {
    using P = ShaderFeatures::Pass;
    if (!j.is_object()) return false;
    if (!ReadEnum<P::Blend>(j, "blend",
                            {{"material", P::Blend::Material},
                             {"premultiplied", P::Blend::Premultiplied},
                             {"replace", P::Blend::Replace}},
                            pass.blend))
        return false;
    if (!ReadEnum<P::Tint>(j, "tint", {{"material", P::Tint::Material}, {"clear", P::Tint::Clear}, {"white", P::Tint::White}},
                           pass.tint))
        return false;
    if (j.contains("texture")) {
        if (!j["texture"].is_boolean()) return false;
        pass.texture = j["texture"].get<bool>();
    }
    return true;
}

std::vector<ShaderFeatures::Pass> ReadPasses(const Json& doc, const std::string& source) {
    std::vector<ShaderFeatures::Pass> passes;
    if (!doc.contains("passes")) return passes;
    if (!doc["passes"].is_array()) {
        Debug::LogError("Shader " + source + ": \"passes\" is not a list; its passes draw by the material");
        return passes;
    }
    for (const Json& j : doc["passes"]) {
        ShaderFeatures::Pass pass;
        if (!ReadPass(j, pass)) {
            // Nothing has been pushed for this entry yet, so the list's size is the index of the
            // pass being read.
            Debug::LogError("Shader " + source + ": pass " + std::to_string(passes.size()) +
                            " is malformed; it draws by the material");
            pass = {};
        }
        // A malformed pass still takes its slot, because PassAt goes by position: with entry 0 bad
        // and entry 1 good, PassAt(1) still finds the good one.
        passes.push_back(pass);
    }
    return passes;
}

// An empty optional means only that no file was found, which sends Load on to the default asset. A
// file that exists but cannot be read or parsed gives a featureless result instead, so it does not
// take on the default's look.
std::optional<ShaderFeatures> ReadAsset(const std::string& relative) {
    const auto file = AssetPaths::Resolve(relative);
    if (!file) return std::nullopt;
    const auto text = AssetPaths::ReadText(*file);
    const auto doc = text ? JsonUtils::Parse(*text, relative) : std::nullopt;
    if (!doc) {
        Debug::LogError("Shader asset \"" + relative + "\" cannot be read; it draws without features");
        return ShaderFeatures{};
    }
    return ShaderFeatures::FromJson(*doc, relative);
}

}  // namespace

ShaderFeatures ShaderFeatures::FromJson(const Json& doc, const std::string& source) {
    ShaderFeatures s;
    if (!doc.is_object()) {
        Debug::LogError("Shader " + source + ": not a JSON object; it draws without features");
        return s;
    }
    Bend bend;
    if (ReadNames(doc, "bend", {{"x", &bend.x}, {"y", &bend.y}, {"z", &bend.z}}, source)) s.bend = bend;
    WorldMap map;
    if (ReadNames(doc, "worldMap",
                  {{"globalKeyword", &map.when.globalKeyword}, {"materialKeyword", &map.when.materialKeyword},
                   {"texture", &map.texture}, {"width", &map.width}, {"length", &map.length}, {"startZ", &map.startZ}},
                  source))
        s.worldMap = map;
    GroundMask mask;
    if (ReadNames(doc, "groundMask",
                  {{"globalKeyword", &mask.when.globalKeyword}, {"materialKeyword", &mask.when.materialKeyword},
                   {"texture", &mask.texture}, {"texelSize", &mask.texelSize}, {"startZ", &mask.startZ}},
                  source))
        s.groundMask = mask;
    s.passes = ReadPasses(doc, source);
    return s;
}

ShaderFeatures::Pass ShaderFeatures::PassAt(int index) const {
    // The size is cast to int so that the comparison stays signed; a negative or too large index
    // gets a default Pass.
    return index >= 0 && index < static_cast<int>(passes.size()) ? passes[static_cast<size_t>(index)] : Pass{};
}

ShaderFeatures ShaderFeatures::Load(const std::string& shaderName) {
    if (auto own = ReadAsset(kFolder + shaderName + kExtension)) return *own;
    if (auto fallback = ReadAsset(std::string(kFolder) + kDefaultAsset + kExtension)) return *fallback;
    return {};
}

bool ShaderFeatures::IsOn(const Switch& when, const Material& material) {
    return (when.globalKeyword.empty() || Shader::IsKeywordEnabled(when.globalKeyword)) &&
           (when.materialKeyword.empty() || material.IsKeywordEnabled(when.materialKeyword));
}

ShaderFeatures::Values ShaderFeatures::Evaluate(const Material& material) const {
    const auto global = [](const std::string& n) { return n.empty() ? 0.0f : Shader::GetGlobalFloat(n); };
    Values v;
    v.bend = {global(bend.x), global(bend.y), global(bend.z)};
    // A feature that was absent or dropped has an empty texture name, so this one test covers
    // those cases as well as an unset texture.
    if (!worldMap.texture.empty() && IsOn(worldMap.when, material)) {
        v.worldMap = Shader::GetGlobalTexture(worldMap.texture);
        v.worldMapRange = {global(worldMap.width), global(worldMap.length), global(worldMap.startZ)};
    }
    if (!groundMask.texture.empty() && IsOn(groundMask.when, material)) {
        v.groundMask = Shader::GetGlobalTexture(groundMask.texture);
        if (!groundMask.texelSize.empty()) v.groundMaskTexel = Shader::GetGlobalVector(groundMask.texelSize);
        v.groundMaskStartZ = global(groundMask.startZ);
    }
    return v;
}

}  // namespace engine

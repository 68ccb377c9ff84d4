/*
 * Keeps three process-wide tables: shaders by name, property ids, and the global values and
 * keywords. Find creates a shader on first request and returns that same object afterwards. Global
 * setters write into G() and raise its version, so a reader can compare numbers instead of
 * contents. Setters that take an id go through IdToName, so ids and plain names reach the same
 * entry.
 */
#include "engine/graphics/Shader.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

Shader::Globals& G() {
    static Shader::Globals g;
    return g;
}

struct PropertyIds {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
PropertyIds& Ids() {
    static PropertyIds p;
    return p;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<Shader>> shaders;
    std::lock_guard lock(mutex);
    // Indexing adds an empty pointer for an unseen name, which the next test fills. The lock
    // covers the load, so two threads asking for one name share a single object.
    auto& s = shaders[name];
    if (!s) {
        s = std::make_shared<Shader>(name);
        s->features_ = ShaderFeatures::Load(name);
    }
    return s;
}

int Shader::PropertyToID(const std::string& name) {
    auto& p = Ids();
    auto it = p.ids.find(name);
    if (it != p.ids.end()) return it->second;
    // The id is the index the name is about to get in names: the first name is 0, the second 1.
    const int id = static_cast<int>(p.names.size());
    p.names.push_back(name);
    p.ids.emplace(name, id);
    return id;
}

const std::string& Shader::IdToName(int id) {
    static const std::string none;
    const auto& names = Ids().names;
    return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<size_t>(id)] : none;
}

void Shader::SetGlobalFloat(const std::string& name, float value) {
    G().floats[name] = value;
    ++G().version;
}
void Shader::SetGlobalVector(const std::string& name, const Vector4& value) {
    G().vectors[name] = value;
    ++G().version;
}
void Shader::SetGlobalColor(const std::string& name, const Color& value) { SetGlobalVector(name, value.ToVector4()); }
void Shader::SetGlobalTexture(const std::string& name, std::shared_ptr<Asset> texture) {
    // Null removes the entry, so the map holds no null textures.
    if (texture)
        G().textures[name] = std::move(texture);
    else
        G().textures.erase(name);
    ++G().version;
}

float Shader::GetGlobalFloat(const std::string& name) {
    auto it = G().floats.find(name);
    return it == G().floats.end() ? 0.0f : it->second;
}
Vector4 Shader::GetGlobalVector(const std::string& name) {
    auto it = G().vectors.find(name);
    return it == G().vectors.end() ? Vector4() : it->second;
}
Color Shader::GetGlobalColor(const std::string& name) { return Color(GetGlobalVector(name)); }
std::shared_ptr<Asset> Shader::GetGlobalTexture(const std::string& name) {
    auto it = G().textures.find(name);
    return it == G().textures.end() ? nullptr : it->second;
}

void Shader::EnableKeyword(const std::string& keyword) {
    G().keywords.insert(keyword);
    ++G().version;
}
void Shader::DisableKeyword(const std::string& keyword) {
    G().keywords.erase(keyword);
    ++G().version;
}
bool Shader::IsKeywordEnabled(const std::string& keyword) { return G().keywords.count(keyword) > 0; }

const Shader::Globals& Shader::globals() { return G(); }

void Shader::ResetGlobals() {
    // The count carries on from its old value: at 7, a reset gives 8, not 0, so it does not match
    // an earlier reading.
    const uint64_t v = G().version;
    G() = Globals{};
    G().version = v + 1;
}

}  // namespace engine

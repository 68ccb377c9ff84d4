#pragma once
// Small readers for the fields of UI components in prefabs. Each leaves the
// target alone when the key is missing or has the wrong JSON type.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/core/Json.h"
#include "engine/scene/PrefabReader.h"

namespace engine::uifields {

inline bool Has(const Json& f, const char* key) { return f.is_object() && f.contains(key) && !f[key].is_null(); }

inline void Float(const Json& f, const char* key, float& out) {
    if (Has(f, key) && f[key].is_number()) out = f[key].get<float>();
}
inline void Int(const Json& f, const char* key, int& out) {
    if (Has(f, key) && f[key].is_number()) out = static_cast<int>(f[key].get<double>());
}
inline void Bool(const Json& f, const char* key, bool& out) {
    if (Has(f, key) && f[key].is_boolean()) out = f[key].get<bool>();
}
inline void String(const Json& f, const char* key, std::string& out) {
    if (Has(f, key) && f[key].is_string()) out = f[key].get<std::string>();
}

// "enabled": false switches a behaviour off.
inline void Enabled(const Json& f, Behaviour& b) {
    if (Has(f, "enabled") && f["enabled"].is_boolean()) b.SetEnabled(f["enabled"].get<bool>());
}

// Enums are written by name ("Sliced") or by number (the enum's value).
template <class E>
void Enum(const Json& f, const char* key, E& out, const std::vector<std::pair<const char*, E>>& names,
          PrefabReader& reader) {
    if (!Has(f, key)) return;
    const Json& v = f[key];
    if (v.is_number_integer()) {
        const int i = v.get<int>();
        if (i >= 0 && static_cast<size_t>(i) < names.size()) {
            out = names[static_cast<size_t>(i)].second;
            return;
        }
    } else if (v.is_string()) {
        const std::string s = v.get<std::string>();
        for (const auto& [name, value] : names)
            if (s == name) {
                out = value;
                return;
            }
    }
    reader.Warn(std::string("unknown value for \"") + key + "\": " + v.dump());
}

}  // namespace engine::uifields

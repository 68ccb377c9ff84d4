#include "engine/render/VignetteEffect.h"

namespace engine {

void VignetteEffect::Deserialize(const Json& f, PrefabReader&) {
    auto num = [&](const char* key, float& out) {
        if (f.contains(key) && f[key].is_number()) out = f[key].get<float>();
    };
    num("intensity", intensity);
    num("blur", blur);
    num("blurSpread", blurSpread);
    num("chromaticAberration", chromaticAberration);
    if (f.contains("enabled") && f["enabled"].is_boolean()) SetEnabled(f["enabled"].get<bool>());
}

}  // namespace engine

#include "engine/animation/LoopMotion.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

void LoopMotion::OnEnable() {
    basePosition_ = transform()->localPosition();
    baseScale_ = transform()->localScale();
    time_ = 0.0f;
}

void LoopMotion::OnDisable() {
    // Back to where it stood, so a prop switched off and on does not drift.
    if (kind == Kind::Bob) transform()->SetLocalPosition(basePosition_);
    if (kind == Kind::Pulse) transform()->SetLocalScale(baseScale_);
}

void LoopMotion::Update() {
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    time_ += dt;
    const float wave = std::sin((time_ * frequency + phase) * 2.0f * Mathf::PI);
    switch (kind) {
        case Kind::Bob:
            transform()->SetLocalPosition(basePosition_ + axis * (amplitude * wave));
            break;
        case Kind::Pulse:
            transform()->SetLocalScale(baseScale_ * (1.0f + amplitude * wave));
            break;
        case Kind::Spin:
            transform()->Rotate(axis, speed * dt, true);
            break;
    }
}

void LoopMotion::Deserialize(const Json& f, PrefabReader& reader) {
    if (f.contains("motion") && f["motion"].is_string()) {
        const std::string m = f["motion"].get<std::string>();
        if (m == "bob")
            kind = Kind::Bob;
        else if (m == "pulse")
            kind = Kind::Pulse;
        else if (m == "spin")
            kind = Kind::Spin;
        else
            reader.Warn("LoopMotion: unknown motion \"" + m + "\"");
    }
    if (f.contains("axis")) axis = reader.ReadVector3(f["axis"]);
    auto num = [&](const char* key, float& out) {
        if (f.contains(key) && f[key].is_number()) out = f[key].get<float>();
    };
    num("amplitude", amplitude);
    num("frequency", frequency);
    num("speed", speed);
    num("phase", phase);
    if (f.contains("unscaledTime") && f["unscaledTime"].is_boolean()) useUnscaledTime = f["unscaledTime"].get<bool>();
    if (f.contains("enabled") && f["enabled"].is_boolean()) SetEnabled(f["enabled"].get<bool>());
}

}  // namespace engine

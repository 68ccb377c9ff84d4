/*
 * Reads and writes the part of a track element that the kinds share: path, position and rotation.
 * Serialize fills the transform from an entry and BaseJson writes one back, with derived kinds
 * adding their own keys around these. The number readers are strict about type, so the writers
 * must produce reals for positions and integers for degrees. Enter only marks the unit as running;
 * kinds with more to do extend it.
 */
#include "world/MapUnit.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

float MapUnit::refz() const { return transform()->localPosition().z; }

void MapUnit::Enter() { isRunning = true; }

bool MapUnit::ReadReal(const engine::Json& data, const char* key, float& out, bool required) {
    auto it = data.find(key);
    if (it == data.end()) {
        // An absent optional key counts as success and leaves the caller's default in place. A key
        // that is present must still have the right type, optional or not.
        if (!required) return true;
        engine::Debug::LogError(std::string("track element: the key \"") + key + "\" is missing");
        return false;
    }
    // The integer 5 is rejected where 5.0 is accepted, which is why Real widens to a double when
    // writing.
    if (!it->is_number_float()) {
        engine::Debug::LogError(std::string("track element: \"") + key + "\" must be a real number");
        return false;
    }
    out = static_cast<float>(it->get<double>());
    return true;
}

bool MapUnit::ReadInt(const engine::Json& data, const char* key, int& out) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_number_integer()) {
        engine::Debug::LogError(std::string("track element: \"") + key + "\" must be an integer");
        return false;
    }
    // 32 or 64 bits: the low 32 bits count.
    const uint64_t bits = it->is_number_unsigned() ? it->get<uint64_t>() : static_cast<uint64_t>(it->get<int64_t>());
    // The value wraps instead of failing: 4294967297 becomes 1 and 4294967295 becomes -1.
    out = static_cast<int>(static_cast<uint32_t>(bits));
    return true;
}

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int MapUnit::RoundDegrees(float degrees) { return static_cast<int>(std::nearbyint(degrees)); }

bool MapUnit::ReadPosition(const engine::Json& data, bool yRequired) {
    float x = 0, y = 0, z = 0;
    // Reading stops at the first failure, before the transform is touched. A missing optional py
    // leaves y at 0.
    if (!ReadReal(data, "px", x) || !ReadReal(data, "py", y, yRequired) || !ReadReal(data, "pz", z)) return false;
    transform()->SetLocalPosition({x, y, z});
    return true;
}

// Without xAndZ the rx and rz keys are not looked at, and both angles are set to 0.
bool MapUnit::ReadEuler(const engine::Json& data, bool xAndZ) {
    int rx = 0, ry = 0, rz = 0;
    if (xAndZ && !ReadInt(data, "rx", rx)) return false;
    if (!ReadInt(data, "ry", ry)) return false;
    if (xAndZ && !ReadInt(data, "rz", rz)) return false;
    transform()->SetLocalEulerAngles(
        {static_cast<float>(rx), static_cast<float>(ry), static_cast<float>(rz)});
    return true;
}

bool MapUnit::Serialize(const engine::Json& jsonData) { return ReadPosition(jsonData, false); }

engine::Json MapUnit::BaseJson() const {
    const engine::Vector3 p = transform()->localPosition();
    engine::Json j = engine::Json::object();
    j["path"] = resPathPrefix() + gameObject()->name;
    j["px"] = Real(p.x);
    j["pz"] = Real(p.z);
    j["py"] = Real(p.y);
    return j;
}

engine::Json MapUnit::ToJson() const { return BaseJson(); }

// The class has pure virtual methods and registers no name here; the concrete kinds give theirs.
void MapUnit::Declare(engine::ComponentDecl<MapUnit>& d) {
    d.Base<engine::MonoBehaviour>();
}

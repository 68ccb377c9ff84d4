/*
 * Turns JSON documents into animation clips and applies clips to object trees. Load sends a
 * reference with a '#' to the installed model loader and any other to Resources, whose registered
 * loader reads the file and hands it to FromJson. Playback goes through SampleAnimation, which
 * wraps the time, samples each channel and writes the result to the object at the channel's path.
 * Failures are mostly logged and returned as null, so callers must check what they get.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/AssetLoaders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/core/AssetPaths.h"

namespace engine {
namespace {

// A static inside a function exists from its first use, so the loader can be installed even during
// static initialisation. It is atomic because installing and loading may happen on different
// threads.
std::atomic<AnimationClip::ModelClipLoader>& ModelLoaderSlot() {
    static std::atomic<AnimationClip::ModelClipLoader> slot{nullptr};
    return slot;
}

// Stops at the first problem with false and a message; the channel may then be partly filled and
// must be dropped.
bool ReadCurve(const Json& c, AnimationChannel& out, std::string& error) {
    if (!c.is_object()) return (error = "a curve is not an object", false);
    out.path = c.value("path", std::string());
    const std::string prop = c.value("property", std::string("position"));
    const bool euler = prop == "euler";
    if (prop == "position")
        out.property = AnimatedProperty::Position;
    else if (prop == "rotation" || euler)
        out.property = AnimatedProperty::Rotation;
    else if (prop == "scale")
        out.property = AnimatedProperty::Scale;
    else
        return (error = "unknown property \"" + prop + "\"", false);
    const std::string interp = c.value("interpolation", std::string("linear"));
    // Any other word counts as linear, so a JSON curve cannot be a cubic spline.
    out.interpolation = interp == "step" ? AnimationInterpolation::Step : AnimationInterpolation::Linear;
    if (!c.contains("keys") || !c["keys"].is_array()) return (error = "a curve has no keys", false);
    // Numbers after the time in each key: a quaternion key has 5 entries in all, a Euler, position
    // or scale key 4.
    const size_t n = out.property == AnimatedProperty::Rotation && !euler ? 4 : 3;
    for (const Json& k : c["keys"]) {
        if (!k.is_array() || k.size() != n + 1) return (error = "a key has the wrong number of values", false);
        for (const Json& v : k)
            if (!v.is_number()) return (error = "a key value is not a number", false);
        out.times.push_back(k[0].get<float>());
        if (euler) {
            // Angles become quaternions on loading, so linear blending takes the short way: keys
            // of 0 and 270 degrees about y turn 90 degrees backwards, not 270 forwards.
            const Quaternion q = Quaternion::Euler(k[1].get<float>(), k[2].get<float>(), k[3].get<float>());
            out.values.emplace_back(q.x, q.y, q.z, q.w);
        } else {
            out.values.emplace_back(k[1].get<float>(), k[2].get<float>(), k[3].get<float>(),
                                    n == 4 ? k[4].get<float>() : 0.0f);
        }
    }
    if (!out.IsValid()) return (error = "keys of \"" + out.path + "\" are empty or out of order", false);
    return true;
}

// Missing or unknown names fall back to Once.
WrapMode ParseWrap(const std::string& s) {
    if (s == "Loop") return WrapMode::Loop;
    if (s == "PingPong") return WrapMode::PingPong;
    if (s == "ClampForever") return WrapMode::ClampForever;
    return WrapMode::Once;
}

}  // namespace

// With length 2 and time 2.5, Loop gives 0.5, PingPong 1.5, and Once and ClampForever both stay at
// 2. A clip without length gives 0, which keeps a zero length out of the wrapping maths.
float AnimationClip::WrapTime(float time) const {
    if (length <= 0.0f) return 0.0f;
    switch (wrapMode) {
        case WrapMode::Loop:
            return Mathf::Repeat(time, length);
        case WrapMode::PingPong:
            return Mathf::PingPong(time, length);
        default:
            return Mathf::Clamp(time, 0.0f, length);
    }
}

// Writes local values and looks up each path anew on every call, so objects may be added or
// removed between calls. If two channels drive the same property of one object, the later one
// wins.
void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    if (!root) return;
    const float t = WrapTime(time);
    for (const AnimationChannel& c : channels) {
        Transform* target = c.path.empty() ? root->transform() : root->transform()->Find(c.path);
        if (!target) continue;
        const Vector4 v = c.Sample(t);
        switch (c.property) {
            case AnimatedProperty::Position:
                target->SetLocalPosition(Vector3(v.x, v.y, v.z));
                break;
            case AnimatedProperty::Rotation:
                target->SetLocalRotation(Quaternion(v.x, v.y, v.z, v.w));
                break;
            case AnimatedProperty::Scale:
                target->SetLocalScale(Vector3(v.x, v.y, v.z));
                break;
        }
    }
}

// Inserts after events of the same time, so ties keep the order in which they were added. The
// search relies on the list being sorted already.
void AnimationClip::AddEvent(AnimationEvent e) {
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, std::move(e));
}

// Uses the last key time, not the span between keys: keys from 1 to 3 seconds give a length of 3.
void AnimationClip::RecalculateLength() {
    length = 0.0f;
    for (const AnimationChannel& c : channels) length = std::max(length, c.duration());
}

// A bad curve rejects the whole clip, while a bad event is logged and left out.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& doc, const std::string& source) {
    if (!doc.is_object()) {
        Debug::LogError("Animation clip " + source + ": not a JSON object");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->path = source;
    clip->name = doc.value("name", source);
    clip->wrapMode = ParseWrap(doc.value("wrapMode", std::string("Once")));
    if (doc.contains("curves") && doc["curves"].is_array())
        for (const Json& c : doc["curves"]) {
            AnimationChannel ch;
            std::string error;
            if (!ReadCurve(c, ch, error)) {
                Debug::LogError("Animation clip " + source + ": " + error);
                return nullptr;
            }
            clip->channels.push_back(std::move(ch));
        }
    clip->RecalculateLength();
    // A stated length replaces the one taken from the keys. A longer one holds the last pose until
    // the end, a shorter one cuts later keys off, and a negative one becomes 0.
    if (doc.contains("length") && doc["length"].is_number()) clip->length = std::max(0.0f, doc["length"].get<float>());
    if (doc.contains("events") && doc["events"].is_array())
        for (const Json& e : doc["events"]) {
            if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) {
                Debug::LogError("Animation clip " + source + ": an event has no function");
                continue;
            }
            clip->AddEvent({e.value("time", 0.0f), e["function"].get<std::string>(), e.value("parameter", std::string())});
        }
    return clip;
}

void AnimationClip::SetModelClipLoader(ModelClipLoader loader) { ModelLoaderSlot().store(loader); }

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& reference) {
    const size_t hash = reference.find('#');
    if (hash != std::string::npos) {
        // Read once into a local, so the pointer tested is the one called even if another thread
        // replaces it.
        ModelClipLoader loader = ModelLoaderSlot().load();
        if (!loader) {
            Debug::LogError("Animation clip \"" + reference + "\": no model loader is installed");
            return nullptr;
        }
        auto clip = loader(reference.substr(0, hash), reference.substr(hash + 1));
        if (!clip) Debug::LogError("Animation clip \"" + reference + "\" not found");
        return clip;
    }
    // Registering here lets clip files load even if RegisterAnimationComponents has not run.
    RegisterLoader();
    return Resources::Load<AnimationClip>(reference);
}

// The static's initialiser runs once, even with several threads, so repeated calls from Load
// register nothing twice.
void AnimationClip::RegisterLoader() {
    static const bool done = [] {
        AssetLoaders::Instance().Register<AnimationClip>(
            {".anim.json", ".anim"}, [](const std::filesystem::path& file, const std::string& path) -> std::shared_ptr<Asset> {
                auto text = AssetPaths::ReadText(file);
                if (!text) return nullptr;
                // Covers both the parsing and FromJson, so an exception from either is logged and
                // ends as null instead of reaching the caller.
                try {
                    return FromJson(Json::parse(*text), path);
                } catch (const std::exception& e) {
                    Debug::LogError("Animation clip " + path + " is not valid JSON: " + e.what());
                    return nullptr;
                }
            });
        return true;
    }();
    (void)done;
}

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationChannel.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/core/Json.h"
#include "engine/scene/Asset.h"

namespace engine {

class GameObject;

// What a clip does past its end.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

// Keyed motion of an object tree: channels by path, sampled by time, and
// events at times. Clips come from glTF models ("Models/rider#drive": the
// animation "drive" of that model) or from our JSON clip files.
class AnimationClip : public Asset {
public:
    std::vector<AnimationChannel> channels;
    std::vector<AnimationEvent> events;  // sorted by time
    float length = 0.0f;
    float frameRate = 30.0f;
    WrapMode wrapMode = WrapMode::Once;

    bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
    // Clip time for a playback time under the wrap mode.
    float WrapTime(float time) const;
    // Poses `root`'s tree at `time` (wrapped); paths that are missing are skipped.
    void SampleAnimation(GameObject* root, float time) const;
    void AddEvent(AnimationEvent e);
    void RecalculateLength();

    // {"name": "bob", "wrapMode": "Loop", "length": 1,
    //  "curves": [{"path": "", "property": "position" | "rotation" | "euler" | "scale",
    //              "interpolation": "linear" | "step", "keys": [[t, x, y, z], ...]}],
    //  "events": [{"time": 0.5, "function": "Step", "parameter": ""}]}
    // ("euler" keys are degrees; "rotation" keys are quaternions x, y, z, w.)
    // Bad documents log and give null.
    static std::shared_ptr<AnimationClip> FromJson(const Json& document, const std::string& source);
    // "path/to/model#clip" (a model's animation) or a ".anim.json" clip file.
    static std::shared_ptr<AnimationClip> Load(const std::string& reference);

    // How clips of model files are found (the model area installs it).
    using ModelClipLoader = std::shared_ptr<AnimationClip> (*)(const std::string& modelPath, const std::string& clip);
    static void SetModelClipLoader(ModelClipLoader loader);
    static void RegisterLoader();
};

}  // namespace engine

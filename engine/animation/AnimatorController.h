#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Json.h"
#include "engine/scene/Asset.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int destination = -1;  // state index in the layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised
    float duration = 0.25f;
    bool hasFixedDuration = true;  // seconds; else a fraction of the source state
    float offset = 0.0f;  // normalised start time of the destination
    bool canTransitionToSelf = true;  // any-state transitions only
};

// A clip, or a one-dimensional blend of clips by a float parameter.
struct AnimatorMotion {
    struct Child {
        std::shared_ptr<AnimationClip> clip;
        float threshold = 0.0f;
        float timeScale = 1.0f;
    };
    std::shared_ptr<AnimationClip> clip;
    std::string blendParameter;  // set: a blend tree of `children`
    std::vector<Child> children;  // ascending thresholds

    bool isBlendTree() const { return !blendParameter.empty(); }
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;      // StringToHash(name)
    int fullPathHash = 0;  // StringToHash("Layer.name")
    AnimatorMotion motion;
    float speed = 1.0f;
    std::string speedParameter;  // multiplies `speed` when set
    bool loop = false;  // from the clip unless the asset says
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    bool ikPass = false;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    int FindState(const std::string& name) const;
};

// An animator's state machine, as a readable JSON asset (".controller.json"):
// {"parameters": [{"name": "Speed", "type": "float", "default": 0}, ...],
//  "layers": [{"name": "Base Layer", "weight": 1, "ikPass": false, "defaultState": "idle",
//    "states": [{"name": "idle", "clip": "Models/rider#idle", "speed": 1, "speedParameter": "",
//                "loop": true,
//                "blendTree": {"parameter": "Speed", "children": [{"clip": "...", "threshold": 0}]},
//                "transitions": [{"to": "run", "conditions": [{"parameter": "Speed", "mode": "Greater",
//                                  "threshold": 0.5}], "hasExitTime": false, "exitTime": 0.9,
//                                  "duration": 0.2, "fixedDuration": true, "offset": 0}]}],
//    "anyState": [{"to": "hurt", "conditions": [{"parameter": "Hit", "mode": "If"}]}]}]}
class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Bad documents log and give null; bad states or transitions are logged and skipped.
    static std::shared_ptr<AnimatorController> FromJson(const Json& document, const std::string& source);
    static void RegisterLoader();
};

}  // namespace engine

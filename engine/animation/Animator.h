#pragma once
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationPose.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AvatarIKGoal.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class Transform;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays an AnimatorController on its object's tree: layers of states with
// clips or blend trees, transitions by parameters, cross-fades, events,
// root motion and an IK pass. All animators update after the scripts'
// Update and before their LateUpdate.
class Animator : public Behaviour {
public:
    Animator() = default;
    Animator(const Animator& other);

    std::shared_ptr<AnimatorController> runtimeAnimatorController() const { return controller_; }
    void SetController(std::shared_ptr<AnimatorController> controller);

    float speed = 1.0f;
    bool applyRootMotion = false;
    // The object (path below this one, "" for itself) whose animated motion
    // moves this object when root motion is on.
    std::string rootMotionPath;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    static int StringToHash(const std::string& name);

    // Parameters, by name or id. Unknown ones log a warning.
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    // Moves the parameter toward `value`, reaching it in about `dampTime` seconds.
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    void SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
        SetFloat(StringToHash(name), value, dampTime, deltaTime);
    }
    float GetFloat(int id) const;
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    void SetTrigger(int id);
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    bool HasParameter(int id) const { return FindParameter(id) >= 0; }

    // States by name, full path ("Base Layer.drive") or either's id.
    // `layer` -1 finds the state in any layer.
    void Play(const std::string& state, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void Play(int stateId, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    // Fades from the current state over a part of its length.
    void CrossFade(const std::string& state, float normalizedDuration, int layer = -1, float normalizedOffset = 0.0f);
    void CrossFade(int stateId, float normalizedDuration, int layer = -1, float normalizedOffset = 0.0f);
    // Fades over `seconds`.
    void CrossFadeInFixedTime(const std::string& state, float seconds, int layer = -1, float normalizedOffset = 0.0f);
    void CrossFadeInFixedTime(int stateId, float seconds, int layer = -1, float normalizedOffset = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    int GetLayerIndex(const std::string& name) const;
    bool HasState(int layer, int stateId) const;

    // Inverse kinematics goals, for OnAnimatorIK; they hold for one frame.
    void SetLookAtPosition(const Vector3& position) { lookAtPosition_ = position; }
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    // The bone of the figure found by its name (see `boneNames`); null when missing.
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    // Names of the figure's bones, searched among the descendants.
    std::array<std::string, static_cast<size_t>(HumanBodyBones::LastBone)> boneNames = DefaultBoneNames();
    static std::array<std::string, static_cast<size_t>(HumanBodyBones::LastBone)> DefaultBoneNames();

    // Root motion of the last update, in world space.
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const { return deltaRotation_; }

    // Advances by `deltaTime` seconds (times `speed`) and poses the tree.
    // The engine calls it once a frame; tests may call it directly.
    void Evaluate(float deltaTime);
    // Rebinds the tree (after objects were added or renamed).
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // {"controller": "Animators/rider", "speed": 1, "applyRootMotion": false,
    //  "rootMotionPath": "", "updateMode": "Normal" | "UnscaledTime",
    //  "bones": {"Head": "Bip001 Head", ...}, "enabled": true}
    static void Declare(ComponentDecl<Animator>& d);

private:
    struct Parameter {
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float value = 0.0f;  // every type; bools and triggers as 0 or 1
        float velocity = 0.0f;  // damping
        std::string name;
    };
    struct LayerState {
        int state = 0;
        float time = 0.0f;  // normalised
        int next = -1;
        float nextTime = 0.0f;
        float fadeDuration = 0.0f;  // seconds
        float fadeElapsed = 0.0f;
        float weight = 1.0f;
    };
    struct IKGoal {
        Vector3 position;
        float weight = 0.0f;
    };

    int FindParameter(int hash) const;
    Parameter* Param(int hash, AnimatorParameterType type, const char* call);
    const Parameter* Param(int hash, AnimatorParameterType type, const char* call) const;
    const AnimatorState* StateOf(int layer, int index) const;
    bool FindState(int stateId, int& layer, int& index) const;
    void StartFade(int layer, int state, float seconds, float normalizedOffset);
    float StateLength(const AnimatorState& s) const;
    float StateSpeed(const AnimatorState& s) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void CheckTransitions(int layer, float previousTime);
    bool AdvanceState(const AnimatorState& s, float& time, float dt, bool fireEvents);
    void FireEvents(const AnimationClip& clip, float from, float to, bool looping);
    void AddState(const AnimatorState& s, float time, float weight);
    void AccumulateRootMotion(const AnimatorState& s, float t0, float t1, float weight);
    void ApplyRootMotion();
    void RunIK(int layer);
    void ResetState();

    std::shared_ptr<AnimatorController> controller_;
    std::vector<Parameter> params_;
    std::vector<LayerState> layers_;
    AnimationPose pose_;
    bool bound_ = false;
    bool registered_ = false;

    Vector3 rootMove_;
    Quaternion rootTurn_ = Quaternion::identity();
    Vector3 deltaPosition_;
    Quaternion deltaRotation_ = Quaternion::identity();

    Vector3 lookAtPosition_;
    float lookAtWeight_ = 0.0f, lookAtBody_ = 0.0f, lookAtHead_ = 1.0f;
    std::array<IKGoal, 4> ikGoals_{};
    mutable std::array<Ref<Transform>, static_cast<size_t>(HumanBodyBones::LastBone)> boneCache_{};
    std::array<Vector3, 2> lookForward_{};  // spine and head: the figure's forward in each bone's frame
    bool lookForwardReady_ = false;
};

}  // namespace engine

/*
 * Holds the play state behind the public animator calls: parameter values, the state and fade of
 * each layer, IK goals and the link to prefab data. SetController rebuilds params_ and layers_
 * through ResetState in the order of the controller's own lists, so one layer index serves both
 * layers_ and the controller. Calls that take a state name hash it and go on to the version by id,
 * which finds the state by that hash. Play and the cross-fades only rewrite a LayerState, where
 * next is -1 unless a fade is running.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Keys of the prefab's "bones" object. Declare uses one index for this list and boneNames, so the
// order has to match DefaultBoneNames: entry 3 is "LeftUpperArm" here and "UpperArm.L" there.
const char* const kBoneKeys[] = {"Hips",          "Spine",         "Head",          "LeftUpperArm", "LeftLowerArm",
                                 "LeftHand",      "RightUpperArm", "RightLowerArm", "RightHand",    "LeftUpperLeg",
                                 "LeftLowerLeg",  "LeftFoot",      "RightUpperLeg", "RightLowerLeg", "RightFoot"};

// Searches depth first, so a match deep under the first child wins over the second child itself.
// The starting transform is not tested.
Transform* FindDescendant(Transform* t, const std::string& name) {
    if (!t) return nullptr;
    for (Transform* c : t->children()) {
        if (c->gameObject() && c->gameObject()->name == name) return c;
        if (Transform* found = FindDescendant(c, name)) return found;
    }
    return nullptr;
}

}  // namespace

// The copy shares the controller and takes over parameter values and layer states. The pose, bone
// cache, bound_ and registered_ keep their defaults, since they refer to the other object's tree
// and registration; the copy has to bind and register for itself.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      speed(other.speed),
      applyRootMotion(other.applyRootMotion),
      rootMotionPath(other.rootMotionPath),
      updateMode(other.updateMode),
      boneNames(other.boneNames),
      controller_(other.controller_),
      params_(other.params_),
      layers_(other.layers_) {}

std::array<std::string, static_cast<size_t>(HumanBodyBones::LastBone)> Animator::DefaultBoneNames() {
    return {"Hips",       "Spine",      "Head",       "UpperArm.L", "LowerArm.L", "Hand.L",     "UpperArm.R", "LowerArm.R",
            "Hand.R",     "UpperLeg.L", "LowerLeg.L", "Foot.L",     "UpperLeg.R", "LowerLeg.R", "Foot.R"};
}

int Animator::StringToHash(const std::string& name) { return AnimatorHash::Of(name); }

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    ResetState();
}

// Any change of controller drops the old parameter values and play positions. Without a controller
// both lists stay empty, so later lookups find nothing.
void Animator::ResetState() {
    params_.clear();
    layers_.clear();
    bound_ = false;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters) {
        Parameter q;
        q.hash = p.nameHash;
        q.type = p.type;
        q.name = p.name;
        // All types share one float, so ints beyond 16777216 in size may be rounded. Triggers
        // start unset.
        q.value = p.type == AnimatorParameterType::Float ? p.defaultFloat
                  : p.type == AnimatorParameterType::Int ? static_cast<float>(p.defaultInt)
                  : p.type == AnimatorParameterType::Bool ? (p.defaultBool ? 1.0f : 0.0f)
                                                          : 0.0f;
        params_.push_back(q);
    }
    for (const AnimatorLayer& l : controller_->layers) {
        LayerState s;
        s.state = l.defaultState;
        // The first layer is the base the others mix over, so it gets full weight whatever the
        // controller says; SetLayerWeight likewise leaves layer 0 alone.
        s.weight = layers_.empty() ? 1.0f : l.defaultWeight;
        layers_.push_back(s);
    }
}

// ---- parameters -------------------------------------------------------------

int Animator::FindParameter(int hash) const {
    for (size_t i = 0; i < params_.size(); ++i)
        if (params_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

const Animator::Parameter* Animator::Param(int hash, AnimatorParameterType type, const char* call) const {
    const int i = FindParameter(hash);
    if (i < 0) {
        Debug::LogWarning(std::string("Animator.") + call + ": parameter " + std::to_string(hash) + " does not exist (" +
                          (gameObject() ? gameObject()->name : std::string("?")) + ")");
        return nullptr;
    }
    const Parameter& p = params_[static_cast<size_t>(i)];
    // A trigger can be read and set through GetBool and SetBool, but SetTrigger on a bool
    // parameter is refused.
    const bool compatible = p.type == type || (type == AnimatorParameterType::Bool && p.type == AnimatorParameterType::Trigger);
    if (!compatible) {
        Debug::LogWarning(std::string("Animator.") + call + ": parameter \"" + p.name + "\" has another type");
        return nullptr;
    }
    return &p;
}

Animator::Parameter* Animator::Param(int hash, AnimatorParameterType type, const char* call) {
    return const_cast<Parameter*>(static_cast<const Animator*>(this)->Param(hash, type, call));
}

void Animator::SetFloat(int id, float value) {
    if (Parameter* p = Param(id, AnimatorParameterType::Float, "SetFloat")) {
        p->value = value;
        // Drops the speed left over from damping, so that a later damped call starts from
        // standstill.
        p->velocity = 0.0f;
    }
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    Parameter* p = Param(id, AnimatorParameterType::Float, "SetFloat");
    if (!p) return;
    if (dampTime <= 0.0f || deltaTime <= 0.0f) {
        // With no damp time the value jumps to its target at once; with a damp time but no elapsed
        // time, as in a paused frame, it stays as it is.
        if (deltaTime > 0.0f || dampTime <= 0.0f) p->value = value;
        return;
    }
    // The velocity is kept in the parameter between calls, and each call moves the value by one
    // step, so a caller repeats it every frame until the target is reached.
    p->value = Mathf::SmoothDamp(p->value, value, p->velocity, dampTime, std::numeric_limits<float>::infinity(), deltaTime);
}

float Animator::GetFloat(int id) const {
    const Parameter* p = Param(id, AnimatorParameterType::Float, "GetFloat");
    return p ? p->value : 0.0f;
}

void Animator::SetInteger(int id, int value) {
    if (Parameter* p = Param(id, AnimatorParameterType::Int, "SetInteger")) p->value = static_cast<float>(value);
}

int Animator::GetInteger(int id) const {
    const Parameter* p = Param(id, AnimatorParameterType::Int, "GetInteger");
    return p ? static_cast<int>(p->value) : 0;
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Param(id, AnimatorParameterType::Bool, "SetBool")) p->value = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(int id) const {
    const Parameter* p = Param(id, AnimatorParameterType::Bool, "GetBool");
    return p && p->value != 0.0f;
}

void Animator::SetTrigger(int id) {
    if (Parameter* p = Param(id, AnimatorParameterType::Trigger, "SetTrigger")) p->value = 1.0f;
}

void Animator::ResetTrigger(int id) {
    if (Parameter* p = Param(id, AnimatorParameterType::Trigger, "ResetTrigger")) p->value = 0.0f;
}

// ---- states -------------------------------------------------------------------

const AnimatorState* Animator::StateOf(int layer, int index) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return nullptr;
    const auto& states = controller_->layers[static_cast<size_t>(layer)].states;
    return index >= 0 && index < static_cast<int>(states.size()) ? &states[static_cast<size_t>(index)] : nullptr;
}

// `layer` goes both ways: a negative value searches the layers in order and comes back as the one
// that matched, while any other value limits the search to that layer. The first match wins, so a
// short name used in two layers gives the lower one; the full path tells them apart. On failure
// neither argument changes.
bool Animator::FindState(int stateId, int& layer, int& index) const {
    if (!controller_) return false;
    for (int l = 0; l < static_cast<int>(controller_->layers.size()); ++l) {
        if (layer >= 0 && l != layer) continue;
        const auto& states = controller_->layers[static_cast<size_t>(l)].states;
        for (int i = 0; i < static_cast<int>(states.size()); ++i)
            if (states[static_cast<size_t>(i)].nameHash == stateId || states[static_cast<size_t>(i)].fullPathHash == stateId) {
                layer = l;
                index = i;
                return true;
            }
    }
    return false;
}

bool Animator::HasState(int layer, int stateId) const {
    int l = layer, i = 0;
    return FindState(stateId, l, i);
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    Play(StringToHash(state), layer, normalizedTime);
}

void Animator::Play(int stateId, int layer, float normalizedTime) {
    int index = 0;
    if (!FindState(stateId, layer, index)) {
        Debug::LogWarning("Animator.Play: state " + std::to_string(stateId) + " not found on " +
                          (gameObject() ? gameObject()->name : std::string("?")));
        return;
    }
    LayerState& s = layers_[static_cast<size_t>(layer)];
    // Has to be read before the fade is cleared below, because a layer in the middle of a fade
    // does not count as already playing the state.
    const bool same = s.state == index && s.next < 0;
    s.next = -1;
    s.fadeElapsed = s.fadeDuration = 0.0f;
    // The default time is -infinity, meaning no time was asked for: calling Play each frame for
    // the state already playing lets it run on, while a change of state starts at 0. A finite
    // time, such as 0.5 for the middle, is set either way.
    if (std::isinf(normalizedTime)) {
        if (!same) s.time = 0.0f;
    } else {
        s.time = normalizedTime;
    }
    s.state = index;
}

void Animator::CrossFade(const std::string& state, float normalizedDuration, int layer, float normalizedOffset) {
    CrossFade(StringToHash(state), normalizedDuration, layer, normalizedOffset);
}

void Animator::CrossFade(int stateId, float normalizedDuration, int layer, float normalizedOffset) {
    int index = 0;
    if (!FindState(stateId, layer, index)) {
        Debug::LogWarning("Animator.CrossFade: state " + std::to_string(stateId) + " not found");
        return;
    }
    const AnimatorState* current = StateOf(layer, layers_[static_cast<size_t>(layer)].state);
    // The fraction is of the outgoing state's length: 0.25 of a 2 second state fades for 0.5
    // seconds. Without a valid current state the duration is 0 and StartFade switches at once.
    StartFade(layer, index, normalizedDuration * (current ? StateLength(*current) : 0.0f), normalizedOffset);
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds, int layer, float normalizedOffset) {
    CrossFadeInFixedTime(StringToHash(state), seconds, layer, normalizedOffset);
}

void Animator::CrossFadeInFixedTime(int stateId, float seconds, int layer, float normalizedOffset) {
    int index = 0;
    if (!FindState(stateId, layer, index)) {
        Debug::LogWarning("Animator.CrossFadeInFixedTime: state " + std::to_string(stateId) + " not found");
        return;
    }
    StartFade(layer, index, seconds, normalizedOffset);
}

void Animator::StartFade(int layer, int state, float seconds, float normalizedOffset) {
    LayerState& s = layers_[static_cast<size_t>(layer)];
    // A layer has room for two states, so the older fade has to end first. Example: 0.25 seconds
    // into a fade of 0.4 is past the half at 0.2, so the incoming state and its time become the
    // current ones; at 0.1 seconds the outgoing state stays and the incoming one is dropped.
    if (s.next >= 0) {
        // A new fade starts from whichever state was winning the old one.
        if (s.fadeDuration <= 0.0f || s.fadeElapsed >= s.fadeDuration * 0.5f) {
            s.state = s.next;
            s.time = s.nextTime;
        }
        s.next = -1;
    }
    // A fade without duration is a plain switch: next stays -1, so IsInTransition does not report
    // it.
    if (seconds <= 0.0f) {
        s.state = state;
        s.time = normalizedOffset;
        s.fadeDuration = s.fadeElapsed = 0.0f;
        return;
    }
    s.next = state;
    s.nextTime = normalizedOffset;
    s.fadeDuration = seconds;
    s.fadeElapsed = 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return info;
    const LayerState& s = layers_[static_cast<size_t>(layer)];
    // During a fade this is still the outgoing state; GetNextAnimatorStateInfo gives the incoming
    // one. An invalid layer or state yields a default info.
    if (const AnimatorState* st = StateOf(layer, s.state)) {
        info.fullPathHash = st->fullPathHash;
        info.shortNameHash = st->nameHash;
        info.normalizedTime = s.time;
        info.length = StateLength(*st);
        info.speed = StateSpeed(*st);
        info.loop = st->loop;
    }
    return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return info;
    const LayerState& s = layers_[static_cast<size_t>(layer)];
    if (const AnimatorState* st = s.next >= 0 ? StateOf(layer, s.next) : nullptr) {
        info.fullPathHash = st->fullPathHash;
        info.shortNameHash = st->nameHash;
        info.normalizedTime = s.nextTime;
        info.length = StateLength(*st);
        info.speed = StateSpeed(*st);
        info.loop = st->loop;
    }
    return info;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[static_cast<size_t>(layer)].next >= 0;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && layer < static_cast<int>(layers_.size())) layers_[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

int Animator::GetLayerIndex(const std::string& name) const {
    if (!controller_) return -1;
    for (size_t i = 0; i < controller_->layers.size(); ++i)
        if (controller_->layers[i].name == name) return static_cast<int>(i);
    return -1;
}

// ---- IK goals -----------------------------------------------------------------

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float, float) {
    lookAtWeight_ = Mathf::Clamp01(weight);
    lookAtBody_ = Mathf::Clamp01(bodyWeight);
    lookAtHead_ = Mathf::Clamp01(headWeight);
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
    ikGoals_[static_cast<size_t>(goal)].position = position;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    ikGoals_[static_cast<size_t>(goal)].weight = Mathf::Clamp01(weight);
}

Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const { return ikGoals_[static_cast<size_t>(goal)].position; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return ikGoals_[static_cast<size_t>(goal)].weight; }

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const size_t i = static_cast<size_t>(bone);
    if (i >= boneCache_.size()) return nullptr;
    // A bone that was found is kept and returned directly from then on. An entry that is still
    // null is searched for again at each call, so asking for a missing bone walks the whole tree
    // every time.
    if (!boneCache_[i]) boneCache_[i] = FindDescendant(transform(), boneNames[i]);
    return boneCache_[i].get();
}

// ---- lifetime -----------------------------------------------------------------

void Animator::OnEnable() {
    AnimatorSystem::Add(this);
    registered_ = true;
}

void Animator::OnDisable() {
    // OnDestroy calls this again after a normal disable; registered_ limits Remove to once per
    // registration.
    if (registered_) AnimatorSystem::Remove(this);
    registered_ = false;
}

void Animator::OnDestroy() { OnDisable(); }


void Animator::Declare(ComponentDecl<Animator>& d) {
    static const EnumNames<AnimatorUpdateMode> modes = {{"Normal", AnimatorUpdateMode::Normal},
                                                        {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}};
    d.Name("Animator")
        .Base<Behaviour>()
        .Custom(
            "controller",
            [](Animator& a, const Json& j, PrefabReader& reader) {
                if (!j.is_string()) return false;
                // The loader has to be registered before Load can build a controller from the
                // file; repeated calls do nothing.
                AnimatorController::RegisterLoader();
                auto c = Resources::Load<AnimatorController>(j.get<std::string>());
                if (!c) reader.Warn("animator controller \"" + j.get<std::string>() + "\" not found");
                // A path that does not load still goes through as null, so the animator ends up
                // empty rather than keeping its former controller, and the field counts as read.
                a.SetController(std::move(c));
                return true;
            },
            [](const Animator& a, const FieldText&) {
                return a.controller_ ? FieldText::Quoted(a.controller_->path) : std::string("null");
            })
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("rootMotionPath", &Animator::rootMotionPath)
        .Enum("updateMode", &Animator::updateMode, modes)
        .Custom("bones", [](Animator& a, const Json& j, PrefabReader&) {
            if (!j.is_object()) return false;
            for (size_t i = 0; i < a.boneNames.size(); ++i)
                if (j.contains(kBoneKeys[i]) && j[kBoneKeys[i]].is_string()) a.boneNames[i] = j[kBoneKeys[i]].get<std::string>();
            return true;
        });
}

}  // namespace engine

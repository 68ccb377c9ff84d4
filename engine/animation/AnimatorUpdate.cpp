// The animator's frame: state machine steps, blending, events, root motion, IK.
#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimatorIK.h"
#include "engine/animation/TwoBoneIK.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace engine {

// Seconds of one pass at speed 1; zero means there is nothing to play. AddState picks its blend
// children by the same threshold rules, so change both together.
float Animator::StateLength(const AnimatorState& s) const {
    const AnimatorMotion& m = s.motion;
    if (!m.isBlendTree()) return m.clip ? m.clip->length : 0.0f;
    // A blend tree lasts as long as its children, weighted like their poses.
    const int p = FindParameter(AnimatorHash::Of(m.blendParameter));
    const float x = p >= 0 ? params_[static_cast<size_t>(p)].value : 0.0f;
    float total = 0.0f;
    const auto& c = m.children;
    if (c.empty()) return 0.0f;
    if (x <= c.front().threshold || c.size() == 1) return c.front().clip ? c.front().clip->length / c.front().timeScale : 0.0f;
    if (x >= c.back().threshold) return c.back().clip ? c.back().clip->length / c.back().timeScale : 0.0f;
    for (size_t i = 0; i + 1 < c.size(); ++i)
        if (x >= c[i].threshold && x <= c[i + 1].threshold) {
            // With thresholds 0 and 2 and a parameter of 0.5, w is 0.25; child lengths of 1.0 s
            // and 0.6 s then give 0.9 s.
            const float span = c[i + 1].threshold - c[i].threshold;
            const float w = span > 0.0f ? (x - c[i].threshold) / span : 0.0f;
            const float l0 = c[i].clip ? c[i].clip->length / c[i].timeScale : 0.0f;
            const float l1 = c[i + 1].clip ? c[i + 1].clip->length / c[i + 1].timeScale : 0.0f;
            total = l0 * (1 - w) + l1 * w;
            break;
        }
    return total;
}

// A speed parameter the animator doesn't have leaves the state's own speed unscaled. A negative
// result plays the state backwards.
float Animator::StateSpeed(const AnimatorState& s) const {
    float v = s.speed;
    if (!s.speedParameter.empty()) {
        const int p = FindParameter(AnimatorHash::Of(s.speedParameter));
        if (p >= 0) v *= params_[static_cast<size_t>(p)].value;
    }
    return v;
}

// All conditions must hold, and an unknown parameter fails the whole transition. An empty list
// returns true, so CheckTransitions deals with unconditional transitions itself.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const int i = FindParameter(AnimatorHash::Of(c.parameter));
        if (i < 0) return false;
        const float v = params_[static_cast<size_t>(i)].value;
        switch (c.mode) {
            case AnimatorConditionMode::If: if (v == 0.0f) return false; break;
            case AnimatorConditionMode::IfNot: if (v != 0.0f) return false; break;
            case AnimatorConditionMode::Greater: if (!(v > c.threshold)) return false; break;
            case AnimatorConditionMode::Less: if (!(v < c.threshold)) return false; break;
            case AnimatorConditionMode::Equals: if (v != c.threshold) return false; break;
            case AnimatorConditionMode::NotEqual: if (v == c.threshold) return false; break;
        }
    }
    return true;
}

// Resets just the triggers this transition names, once it is certain to fire. Parameters are
// shared by the layers, so a trigger used up here is already off when later layers check theirs in
// the same frame.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        const int i = FindParameter(AnimatorHash::Of(c.parameter));
        if (i >= 0 && params_[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger)
            params_[static_cast<size_t>(i)].value = 0.0f;
    }
}

// Starts at most one fade: any-state transitions are tried first, then the current state's own,
// and the first match in list order wins. previousTime is the normalised time before this frame's
// step, needed to tell whether an exit time was crossed.
void Animator::CheckTransitions(int layer, float previousTime) {
    LayerState& s = layers_[static_cast<size_t>(layer)];
    // A running fade can't be interrupted; transitions wait until it has finished.
    if (s.next >= 0) return;
    const AnimatorLayer& def = controller_->layers[static_cast<size_t>(layer)];
    const AnimatorState* current = StateOf(layer, s.state);
    auto fire = [&](const AnimatorTransition& t) {
        ConsumeTriggers(t);
        // A non-fixed duration scales with the source state: 0.25 of a 2 s state fades for 0.5 s.
        const float seconds = t.hasFixedDuration ? t.duration : t.duration * (current ? StateLength(*current) : 0.0f);
        StartFade(layer, t.destination, seconds, t.offset);
    };
    for (const AnimatorTransition& t : def.anyStateTransitions) {
        if (!t.canTransitionToSelf && t.destination == s.state) continue;
        // Without conditions an any-state transition would fire from every state at once, so it is
        // ignored. Exit times aren't looked at for these.
        if (t.conditions.empty() || !ConditionsHold(t)) continue;
        fire(t);
        return;
    }
    if (!current) return;
    for (const AnimatorTransition& t : current->transitions) {
        // With neither an exit time nor a condition there is nothing to wait for, so the
        // transition is ignored instead of firing at once.
        if (!t.hasExitTime && t.conditions.empty()) continue;
        if (t.hasExitTime) {
            // Looping states pass their exit time once per loop.
            bool passed;
            if (current->loop && t.exitTime < 1.0f) {
                const float loops = std::floor(s.time);
                const float at = loops + t.exitTime;
                passed = previousTime < at && s.time >= at;
                // The step may have crossed the exit point of the loop just finished. Going from
                // 1.85 to 2.05 with exitTime 0.9, the first test looks at 2.9 and fails, while
                // this one looks at 1.9 and passes.
                if (!passed && loops >= 1.0f) passed = previousTime < at - 1.0f && s.time >= at - 1.0f;
            } else {
                // Unlike the per-loop test, this stays true once reached, so conditions may come
                // to hold later. An exitTime of 2.5 on a looping state means two and a half
                // passes.
                passed = s.time >= t.exitTime;
            }
            if (!passed) continue;
        }
        if (!ConditionsHold(t)) continue;
        fire(t);
        return;
    }
}

// Calls the events between two times given in seconds, where a looping clip's times keep growing
// past its length. Backward or zero steps fire nothing.
void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool looping) {
    if (clip.events.empty() || clip.length <= 0.0f || to <= from) return;
    // A receiver may destroy this animator. The token is tested before any member is touched, so
    // expired() must stay first in these checks.
    std::weak_ptr<const void> alive = LifetimeToken();
    auto dispatch = [&](const AnimationEvent& e) {
        GameObject* go = gameObject();
        if (!go) return;
        bool handled = false;
        for (MonoBehaviour* m : go->GetComponents<MonoBehaviour>()) {
            // The string overload is used just for components that take the message; others get
            // the plain call. The call stands left of || so that every component is called even
            // after one has handled the event.
            if (!e.stringParameter.empty() && m->HasMessage(e.functionName))
                handled = m->CallMessage(e.functionName, e.stringParameter) || handled;
            else
                handled = m->CallMethod(e.functionName) || handled;
            if (alive.expired() || IsDestroying()) return;
        }
        if (!handled) Debug::LogWarning("AnimationEvent \"" + e.functionName + "\" on " + go->name + " has no receiver");
    };
    // Walk pass by pass: events in (from, to] of each pass through the clip.
    float start = from;
    // For a looping 2 s clip going from 1.5 to 4.5, this covers (1.5, 2], then events at 0, (0,
    // 2], events at 0 again, and (0, 0.5].
    while (start < to) {
        const float pass = looping ? std::floor(start / clip.length) : 0.0f;
        const float passEnd = looping ? (pass + 1.0f) * clip.length : std::numeric_limits<float>::infinity();
        const float end = std::min(to, passEnd);
        const float a = start - pass * clip.length, b = end - pass * clip.length;
        for (const AnimationEvent& e : clip.events) {
            if (e.time > a && e.time <= b) dispatch(e);
            // A receiver that disables the animator also stops the remaining events of this step.
            if (alive.expired() || IsDestroying() || !enabled()) return;
        }
        if (!looping) break;
        start = end;
        if (end == passEnd && end < to) {
            // Events exactly at 0 fire when a new pass starts.
            for (const AnimationEvent& e : clip.events)
                if (e.time <= 0.0f) dispatch(e);
            if (alive.expired() || IsDestroying()) return;
        }
    }
}

// Moves a normalised time by dt seconds and fires the events passed on the way. Returns false when
// a receiver destroyed the animator, and the caller must then leave without touching its members.
bool Animator::AdvanceState(const AnimatorState& s, float& time, float dt, bool fireEvents) {
    const float length = StateLength(s);
    // A state without length keeps its time, which also avoids dividing by zero below.
    if (length <= 0.0f) return true;
    const float before = time;
    time += dt * StateSpeed(s) / length;
    if (!fireEvents || time <= before) return true;
    std::weak_ptr<const void> alive = LifetimeToken();
    const AnimationClip* clip = s.motion.clip.get();
    if (clip) {
        const float from = before * clip->length, to = time * clip->length;
        if (s.loop)
            FireEvents(*clip, from, to, true);
        else
            FireEvents(*clip, std::min(from, clip->length), std::min(to, clip->length), false);
    }
    return !alive.expired() && !IsDestroying();
}

// Adds a state's clips to the pose layer opened by Evaluate; blend children split the given weight
// between them.
void Animator::AddState(const AnimatorState& s, float time, float weight) {
    auto clipTime = [&](const AnimationClip& clip) {
        // Normalised time is scaled by each clip's own length, which keeps blended clips of
        // different lengths in step. At 1.25 a 2 s clip is sampled at 0.5 s when looping and held
        // at 2 s otherwise.
        const float t = time * clip.length;
        return s.loop ? Mathf::Repeat(t, clip.length) : std::clamp(t, 0.0f, clip.length);
    };
    const AnimatorMotion& m = s.motion;
    if (!m.isBlendTree()) {
        if (m.clip) pose_.Add(*m.clip, clipTime(*m.clip), weight);
        return;
    }
    const auto& c = m.children;
    if (c.empty()) return;
    const int p = FindParameter(AnimatorHash::Of(m.blendParameter));
    const float x = p >= 0 ? params_[static_cast<size_t>(p)].value : 0.0f;
    auto add = [&](const AnimatorMotion::Child& child, float w) {
        if (child.clip && w > 0.0f) pose_.Add(*child.clip, clipTime(*child.clip), weight * w);
    };
    if (x <= c.front().threshold || c.size() == 1) return add(c.front(), 1.0f);
    if (x >= c.back().threshold) return add(c.back(), 1.0f);
    for (size_t i = 0; i + 1 < c.size(); ++i)
        if (x >= c[i].threshold && x <= c[i + 1].threshold) {
            const float span = c[i + 1].threshold - c[i].threshold;
            const float w = span > 0.0f ? (x - c[i].threshold) / span : 0.0f;
            add(c[i], 1.0f - w);
            add(c[i + 1], w);
            return;
        }
}

// Adds one state's root movement over this step, scaled by its share of the fade. A state without
// a clip of its own takes the motion of its first blend child.
void Animator::AccumulateRootMotion(const AnimatorState& s, float t0, float t1, float weight) {
    const AnimationClip* clip = s.motion.clip ? s.motion.clip.get()
                                : s.motion.children.empty() ? nullptr : s.motion.children.front().clip.get();
    if (!clip || clip->length <= 0.0f || weight <= 0.0f) return;
    float a = t0 * clip->length, b = t1 * clip->length;
    if (s.loop) {
        // Both times shift by the same whole passes, so their distance is kept and b may lie
        // beyond the clip's end: 2.8 to 3.1 on a 1 s clip becomes 0.8 to 1.1.
        const float base = std::floor(t0) * clip->length;
        a -= base;
        b -= base;
    } else {
        a = std::clamp(a, 0.0f, clip->length);
        b = std::clamp(b, 0.0f, clip->length);
    }
    Vector3 move;
    Quaternion turn;
    AnimationPose::Delta(*clip, rootMotionPath, a, b, s.loop, move, turn);
    rootMove_ += move * weight;
    // Slerp from identity scales the turn, so a 40 degree turn at weight 0.5 adds 20 degrees.
    rootTurn_ = Quaternion::Slerp(Quaternion::identity(), turn, weight) * rootTurn_;
}

void Animator::ApplyRootMotion() {
    Transform* t = transform();
    if (!t) return;
    // The motion is in the moving object's frame, as the clip was made.
    Transform* source = rootMotionPath.empty() ? t : t->Find(rootMotionPath);
    const Quaternion frame = source && source != t && source->parent() ? source->parent()->rotation() : t->rotation();
    // The deltas are stored even when applyRootMotion is off; only the transform is then left
    // alone.
    deltaPosition_ = frame * rootMove_;
    deltaRotation_ = rootTurn_;
    if (!applyRootMotion) return;
    t->SetPosition(t->position() + deltaPosition_);
    t->SetRotation(t->rotation() * rootTurn_);
}

// Bone lookups and the stored look directions belong to the old hierarchy, so both are dropped
// along with the new binding.
void Animator::Rebind() {
    pose_.Bind(transform());
    for (auto& b : boneCache_) b = nullptr;
    lookForwardReady_ = false;
    bound_ = true;
}

// Runs one frame: each layer advances its states, finishes or starts a fade and blends its pose;
// then the whole pose is applied, followed by root motion and IK. layers_ and the controller's
// layers are used with the same index and must stay parallel.
void Animator::Evaluate(float deltaTime) {
    if (!controller_ || layers_.empty() || !transform()) return;
    if (!bound_) Rebind();
    std::weak_ptr<const void> alive = LifetimeToken();
    const float dt = deltaTime * speed;
    rootMove_ = Vector3::zero();
    rootTurn_ = Quaternion::identity();
    pose_.Begin();
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        LayerState& s = layers_[static_cast<size_t>(l)];
        const AnimatorState* current = StateOf(l, s.state);
        if (!current) continue;
        const float before = s.time;
        if (!AdvanceState(*current, s.time, dt, true)) return;
        if (const AnimatorState* next = s.next >= 0 ? StateOf(l, s.next) : nullptr) {
            const float nextBefore = s.nextTime;
            if (!AdvanceState(*next, s.nextTime, dt, true)) return;
            // Fades progress by the size of the step, so they also finish when the animator plays
            // backwards.
            s.fadeElapsed += std::fabs(dt);
            const float w = s.fadeDuration > 0.0f ? Mathf::Clamp01(s.fadeElapsed / s.fadeDuration) : 1.0f;
            AccumulateRootMotion(*current, before, s.time, 1.0f - w);
            AccumulateRootMotion(*next, nextBefore, s.nextTime, w);
        } else {
            AccumulateRootMotion(*current, before, s.time, 1.0f);
        }
        // Promotes the destination before CheckTransitions, which does nothing while next is set.
        if (s.next >= 0 && s.fadeElapsed >= s.fadeDuration) {
            s.state = s.next;
            s.time = s.nextTime;
            s.next = -1;
            s.fadeDuration = s.fadeElapsed = 0.0f;
        }
        CheckTransitions(l, before);
        // Blend what the layer now plays.
        pose_.BeginLayer();
        // State and fade weight are read afresh, since the promotion or a new transition may have
        // changed them since the step above.
        current = StateOf(l, s.state);
        if (const AnimatorState* next = s.next >= 0 ? StateOf(l, s.next) : nullptr) {
            const float w = s.fadeDuration > 0.0f ? Mathf::Clamp01(s.fadeElapsed / s.fadeDuration) : 1.0f;
            if (current) AddState(*current, s.time, 1.0f - w);
            AddState(*next, s.nextTime, w);
        } else if (current) {
            AddState(*current, s.time, 1.0f);
        }
        // The first layer is the base and always counts fully; its own weight is ignored.
        pose_.EndLayer(l == 0 ? 1.0f : s.weight);
    }
    pose_.Apply(applyRootMotion ? &rootMotionPath : nullptr);
    ApplyRootMotion();
    // IK waits for a separate loop because it corrects bones that the applied pose of all layers
    // has already placed.
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
        if (controller_->layers[static_cast<size_t>(l)].ikPass) {
            RunIK(l);
            if (alive.expired() || IsDestroying()) return;
        }
}

// Lets the handlers set goals for this layer, then bends the bones towards them. A later IK layer
// works on the result of the earlier ones.
void Animator::RunIK(int layer) {
    std::weak_ptr<const void> alive = LifetimeToken();
    Transform* root = transform();
    Transform* spine = GetBoneTransform(HumanBodyBones::Spine);
    Transform* head = GetBoneTransform(HumanBodyBones::Head);
    if (!lookForwardReady_) {
        // The figure's forward in the spine's and head's frames, from the pose it was bound in.
        const Vector3 fwd = root->forward();
        // Kept in the bone's own frame, so that multiplying by its current rotation gives where
        // the figure's front now points.
        if (spine) lookForward_[0] = Quaternion::Inverse(spine->rotation()) * fwd;
        if (head) lookForward_[1] = Quaternion::Inverse(head->rotation()) * fwd;
        lookForwardReady_ = true;
    }
    // Weights start from zero on each pass, so a goal lasts only if a handler sets it again every
    // time.
    lookAtWeight_ = 0.0f;
    for (IKGoal& g : ikGoals_) g.weight = 0.0f;
    if (GameObject* go = gameObject())
        for (const auto& c : go->components()) {
            if (auto* handler = dynamic_cast<IAnimatorIK*>(c.get())) handler->OnAnimatorIK(layer);
            if (alive.expired() || IsDestroying()) return;
        }
    if (lookAtWeight_ > 0.0f) {
        auto look = [&](Transform* bone, const Vector3& localForward, float weight) {
            if (!bone || weight <= 0.0f) return;
            const Vector3 p = bone->position();
            TwoBoneIK::Aim(*bone, p + bone->rotation() * localForward, lookAtPosition_, weight);
        };
        // Looking comes before reaching: turning the spine afterwards would carry the arms away
        // from solved hand goals. An overall weight of 0.8 with a body share of 0.5 turns the
        // spine by 0.4.
        look(spine, lookForward_[0], lookAtWeight_ * lookAtBody_);
        look(head, lookForward_[1], lookAtWeight_ * lookAtHead_);
    }
    auto reach = [&](AvatarIKGoal goal, HumanBodyBones a, HumanBodyBones b, HumanBodyBones c) {
        const IKGoal& g = ikGoals_[static_cast<size_t>(goal)];
        Transform* upper = GetBoneTransform(a);
        Transform* lower = GetBoneTransform(b);
        Transform* end = GetBoneTransform(c);
        // A limb with any of its three bones missing is left as animated.
        if (g.weight > 0.0f && upper && lower && end) TwoBoneIK::Solve(*upper, *lower, *end, g.position, g.weight);
    };
    reach(AvatarIKGoal::LeftHand, HumanBodyBones::LeftUpperArm, HumanBodyBones::LeftLowerArm, HumanBodyBones::LeftHand);
    reach(AvatarIKGoal::RightHand, HumanBodyBones::RightUpperArm, HumanBodyBones::RightLowerArm, HumanBodyBones::RightHand);
    reach(AvatarIKGoal::LeftFoot, HumanBodyBones::LeftUpperLeg, HumanBodyBones::LeftLowerLeg, HumanBodyBones::LeftFoot);
    reach(AvatarIKGoal::RightFoot, HumanBodyBones::RightUpperLeg, HumanBodyBones::RightLowerLeg, HumanBodyBones::RightFoot);
}

}  // namespace engine

/*
 * Blends weighted clip samples into one value per animated property and writes the results to the
 * transforms. Add creates the bindings for a clip's channels the first time it sees the clip, so
 * their number grows as clips are played after Bind. Samples gather in layerSum and layerWeight,
 * EndLayer folds them into value, and Apply copies value out. Begin has to run before the first
 * layer, and BeginLayer before the first Add of each layer, or sums of the previous pass leak in.
 * Delta stands apart and uses no bindings.
 */
#include "engine/animation/AnimationPose.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

float Dot4(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Opposed rotations can sum to almost zero, which cannot be scaled to unit length; those give the
// identity quaternion (0, 0, 0, 1).
Vector4 Normalize4(const Vector4& v) {
    const float len = std::sqrt(Dot4(v, v));
    return len > 1e-8f ? v / len : Vector4(0, 0, 0, 1);
}

Vector4 Read(const Transform& t, AnimatedProperty p) {
    switch (p) {
        case AnimatedProperty::Position:
            return Vector4(t.localPosition(), 0.0f);
        case AnimatedProperty::Rotation: {
            const Quaternion& q = t.localRotation();
            return Vector4(q.x, q.y, q.z, q.w);
        }
        case AnimatedProperty::Scale:
        default:
            return Vector4(t.localScale(), 0.0f);
    }
}

}  // namespace

void AnimationPose::Bind(Transform* root) {
    root_ = root;
    bindings_.clear();
    index_.clear();
    clipBindings_.clear();
}

int AnimationPose::BindingFor(const std::string& path, AnimatedProperty property) {
    // The newline keeps a path that ends in a digit from running into the property number.
    const std::string key = path + '\n' + std::to_string(static_cast<int>(property));
    if (auto it = index_.find(key); it != index_.end()) return it->second;
    Transform* r = root_.get();
    Transform* target = !r ? nullptr : path.empty() ? r : r->Find(path);
    int index = -1;
    if (target) {
        Binding b;
        b.path = path;
        b.property = property;
        b.target = target;
        b.rest = Read(*target, property);
        // A binding made in the middle of a layer thus starts as if Begin and BeginLayer had
        // already covered it.
        b.value = b.rest;
        index = static_cast<int>(bindings_.size());
        bindings_.push_back(std::move(b));
    }
    // A path that was not found is stored too, as -1, so the tree is not searched for it again
    // until Bind clears the index.
    index_[key] = index;
    return index;
}

const std::vector<int>& AnimationPose::ChannelsOf(const AnimationClip& clip) {
    auto it = clipBindings_.find(&clip);
    if (it != clipBindings_.end() && it->second.size() == clip.channels.size()) return it->second;
    std::vector<int> list;
    list.reserve(clip.channels.size());
    for (const AnimationChannel& c : clip.channels) list.push_back(BindingFor(c.path, c.property));
    return clipBindings_[&clip] = std::move(list);
}

void AnimationPose::Begin() {
    for (Binding& b : bindings_) b.value = b.rest;
}

void AnimationPose::BeginLayer() {
    for (Binding& b : bindings_) {
        b.layerSum = Vector4();
        b.layerWeight = 0.0f;
    }
}

void AnimationPose::Add(const AnimationClip& clip, float clipTime, float weight) {
    if (weight <= 0.0f) return;
    const std::vector<int>& map = ChannelsOf(clip);
    for (size_t i = 0; i < clip.channels.size(); ++i) {
        if (map[i] < 0) continue;
        Binding& b = bindings_[static_cast<size_t>(map[i])];
        Vector4 v = clip.channels[i].Sample(clipTime);
        // q and -q are the same rotation but would cancel when summed, so a sample is flipped to
        // the side of the sum so far, or of the rest pose if it is the first.
        if (b.property == AnimatedProperty::Rotation && Dot4(v, b.layerWeight > 0 ? b.layerSum : b.rest) < 0.0f) v = -v;
        b.layerSum += v * weight;
        b.layerWeight += weight;
    }
}

// Example for a position with rest 0 and a value of 10 from the layers below: one clip adds 4 at
// weight 0.5, so layerSum is 2 and the missing half of rest adds 0. With layerWeight 0.5 the value
// becomes 10 + (2 - 10) * 0.5 = 6. A binding without samples keeps what the lower layers gave it.
void AnimationPose::EndLayer(float layerWeight) {
    for (Binding& b : bindings_) {
        if (b.layerWeight <= 0.0f) continue;
        // Clips that do not reach full weight are completed by the rest pose.
        Vector4 v = b.layerSum;
        if (b.layerWeight < 1.0f) {
            Vector4 rest = b.rest;
            if (b.property == AnimatedProperty::Rotation && Dot4(rest, v) < 0.0f) rest = -rest;
            v += rest * (1.0f - b.layerWeight);
        } else {
            v = v / b.layerWeight;
        }
        if (b.property == AnimatedProperty::Rotation) {
            v = Normalize4(v);
            Vector4 below = b.value;
            if (Dot4(below, v) < 0.0f) below = -below;
            b.value = Normalize4(below + (v - below) * layerWeight);
        } else {
            b.value = b.value + (v - b.value) * layerWeight;
        }
    }
}

void AnimationPose::Apply(const std::string* skipPath) {
    for (Binding& b : bindings_) {
        Transform* t = b.target.get();
        if (!t) continue;
        if (skipPath && b.path == *skipPath && b.property != AnimatedProperty::Scale) continue;
        const Vector4& v = b.value;
        switch (b.property) {
            case AnimatedProperty::Position:
                t->SetLocalPosition(Vector3(v.x, v.y, v.z));
                break;
            case AnimatedProperty::Rotation:
                t->SetLocalRotation(Quaternion(v.x, v.y, v.z, v.w));
                break;
            case AnimatedProperty::Scale:
                t->SetLocalScale(Vector3(v.x, v.y, v.z));
                break;
        }
    }
}

void AnimationPose::Delta(const AnimationClip& clip, const std::string& path, float t0, float t1, bool looping,
                          Vector3& move, Quaternion& turn) {
    move = Vector3::zero();
    turn = Quaternion::identity();
    for (const AnimationChannel& c : clip.channels) {
        if (c.path != path || c.property == AnimatedProperty::Scale) continue;
        auto at = [&](float t) { return c.Sample(t); };
        const float len = clip.length;
        Vector4 a = at(t0), b;
        // Example with length 2, t0 = 1.8 and t1 = 2.3: the change is at(2) - at(1.8) plus at(0.3)
        // - at(0), which leaves out the jump from the last pose back to the first.
        if (looping && len > 0.0f && t1 > len) {
            // Up to the end, then from the start.
            const Vector4 end = at(len), start = at(0.0f);
            b = at(t1 - len);
            if (c.property == AnimatedProperty::Position) {
                move += Vector3(end.x - a.x + b.x - start.x, end.y - a.y + b.y - start.y, end.z - a.z + b.z - start.z);
            } else {
                const Quaternion q0(a.x, a.y, a.z, a.w), qe(end.x, end.y, end.z, end.w);
                const Quaternion qs(start.x, start.y, start.z, start.w), q1(b.x, b.y, b.z, b.w);
                // The rightmost factor applies first: the turn from t0 to the end, then the turn
                // from the start to the wrapped t1.
                turn = (q1 * Quaternion::Inverse(qs)) * (qe * Quaternion::Inverse(q0)) * turn;
            }
            continue;
        }
        b = at(t1);
        if (c.property == AnimatedProperty::Position)
            move += Vector3(b.x - a.x, b.y - a.y, b.z - a.z);
        else
            turn = Quaternion(b.x, b.y, b.z, b.w) * Quaternion::Inverse(Quaternion(a.x, a.y, a.z, a.w)) * turn;
    }
}

}  // namespace engine

/*
 * Keeps the object hierarchy and each object's place in it. Only local position, rotation and
 * scale are stored; world values are worked out on demand by walking up the parents, and world
 * setters convert back to local ones. A link between two transforms is held on both sides, in
 * parent_ and in children_, so code that changes one must change the other. Each change goes
 * through MarkChanged, whose version numbers let others notice movement.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/ComponentDecl.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/PrefabReader.h"

namespace engine {
namespace {
// Shared by all transforms, so numbers from different objects can be compared.
uint64_t gTransformCounter = 1;
}

// The parent and child links are left out: the original's children still point to the original, so
// the copy has to be linked separately.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// Unlinks both sides so that no pointer to this object remains in the tree. The children are not
// deleted; they become roots with their local values unchanged.
Transform::~Transform() {
    if (parent_) parent_->RemoveChild(this);
    for (Transform* c : children_) c->parent_ = nullptr;
}

void Transform::MarkChanged() {
    version_ = ++gTransformCounter;
    OnTransformChanged();
}

// The highest number on the way up, so a moved parent also counts as a change here. With 5 here
// and 7 on the parent the result is 7; when the parent changes next it rises above both.
uint64_t Transform::version() const {
    uint64_t v = version_;
    for (const Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
    return v;
}

void Transform::RemoveChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so parenting a transform to itself is refused too.
    // A cycle would make every walk up the parents endless.
    for (const Transform* p = parent; p; p = p->parent_)
        if (p == this) {
            Debug::LogError("SetParent: cannot parent " + name + " under its own child");
            return;
        }
    Vector3 pos;
    Quaternion rot;
    Vector3 scale;
    // World values depend on the old parent, so they are read before the links change.
    if (worldPositionStays) {
        pos = position();
        rot = rotation();
        scale = lossyScale();
    }
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    GameObject* go = gameObject();
    if (go && parent_ && parent_->gameObject()) {
        // The whole subtree moves to the new parent's scene.
        Scene* scene = parent_->gameObject()->scene_;
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            if (t->gameObject()) t->gameObject()->scene_ = scene;
            stack.insert(stack.end(), t->children_.begin(), t->children_.end());
        }
    }
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // A zero parent scale cannot be divided out, so that axis keeps the world value. World
        // scale (2, 2, 2) under a parent of (4, 1, 0) gives (0.5, 2, 2).
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = Vector3(div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z));
    }
    // Needed even if the world place is the same: the new number keeps version() from falling when
    // the new parent changed longer ago than the old one.
    MarkChanged();
    OnParentChanged();
    // Both states can depend on the parents, so they are refreshed after the new link is in place.
    if (go) {
        go->RefreshDestroying();
        go->UpdateActiveInHierarchy();
    }
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform::GetChild: index " + std::to_string(index) + " out of range on " + name);
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The index counts places after this transform was taken out. In [A, B, C], moving A to 2
    // leaves [B, C] and gives [B, C, A]; SetAsLastSibling passes 3, which is clamped to 2.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    parent_->MarkChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Follows one child name per "/" piece. The first child with a matching name is taken without
// going back: if it lacks the next piece, a later sibling of the same name is not tried. An empty
// path does not mean this transform but a child with an empty name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t end = path.find('/', start);
        std::string piece = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject() && c->gameObject()->name == piece) {
                next = c;
                break;
            }
        current = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return const_cast<Transform*>(current);
}

void Transform::DetachChildren() {
    // SetParent removes each child from children_, so the loop needs a copy.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkChanged();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    MarkChanged();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkChanged();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // Takes the parent's world rotation off the left, so that rotation() multiplies it back to q.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    MarkChanged();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplies per axis and ignores rotation, so it is only approximate when a rotated child
    // sits under an unevenly scaled parent.
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 local = localRotation_ * Vector3::Scale(p, localScale_) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    // Undoes TransformPoint in reverse order, outermost parent first. For a root at x = 1 with
    // scale 2, world x = 5 gives (5 - 1) / 2 = 2, and 2 * 2 + 1 leads back to 5. An axis with zero
    // scale gives 0.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return Vector3(div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z));
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

// Subtracting the transformed origin cancels the position, leaving rotation and scale.
Vector3 Transform::TransformVector(const Vector3& v) const { return TransformPoint(v) - TransformPoint(Vector3::zero()); }

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return InverseTransformPoint(v) - InverseTransformPoint(Vector3::zero());
}

void Transform::Translate(const Vector3& delta, bool relativeToSelf) {
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& euler, bool relativeToSelf) {
    Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world
    // axes.
    if (relativeToSelf)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, bool relativeToSelf) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    if (relativeToSelf)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // The offset from the point is turned, then the object by the same rotation, so it keeps the
    // same side towards the point.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    // Closer than about one millionth of a unit there is no usable direction, so the rotation
    // stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

void Transform::Declare(ComponentDecl<Transform>& d) {
    d.Name("Transform")
        .Field("position", &Transform::localPosition_)
        .Field("rotation", &Transform::localRotation_)
        .Field("scale", &Transform::localScale_)
        .AfterRead([](Transform& t) { t.MarkChanged(); });
}

}  // namespace engine

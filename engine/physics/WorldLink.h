#pragma once

namespace engine::detail {

// A component's pointer to the physics world's record of it. Copies of the
// component start unlinked: the world creates their own records lazily.
template <class T>
class WorldLink {
public:
    WorldLink() = default;
    WorldLink(const WorldLink&) {}
    WorldLink& operator=(const WorldLink&) { return *this; }
    T* get() const { return ptr_; }
    void Set(T* p) { ptr_ = p; }
    explicit operator bool() const { return ptr_ != nullptr; }

private:
    T* ptr_ = nullptr;
};

struct BodyState;
struct ColliderState;
struct JointState;
class PhysicsWorldImpl;

}  // namespace engine::detail

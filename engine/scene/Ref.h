#pragma once
#include <memory>
#include <type_traits>

#include "engine/scene/CloneContext.h"
#include "engine/scene/Object.h"

namespace engine {

// The one way to hold an object across frames: a weak handle that reads as
// empty once its object is freed. Works for interfaces implemented by objects.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    Ref(const Ref& other) : tracker_(other.tracker_), ptr_(other.ptr_) {
        if (CloneContext* ctx = CloneContext::Current()) ctx->RemapRef(*this, other.get());
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.get());
        if (CloneContext* ctx = CloneContext::Current()) ctx->RemapRef<T>(*this, other.get());
    }
    ~Ref() {
        if (CloneContext::Current()) CloneContext::Forget(this);
    }
    // Copies made while Instantiate copies a tree are remapped like copy
    // constructions (a copy constructor may assign its handles).
    Ref& operator=(const Ref& other) {
        if (this == &other) return *this;
        tracker_ = other.tracker_;
        ptr_ = other.ptr_;
        if (CloneContext* ctx = CloneContext::Current()) {
            CloneContext::Forget(this);
            ctx->RemapRef(*this, other.get());
        }
        return *this;
    }
    Ref& operator=(T* p) {
        Reset(p);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset(nullptr);
        return *this;
    }

    T* get() const { return tracker_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Alive and not yet asked to be destroyed.
    bool IsValid() const {
        T* p = get();
        return p && !AsObject(p)->IsDestroying();
    }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void Reset(T* p) {
        if (CloneContext::Current()) CloneContext::Forget(this);
        ptr_ = p;
        if (p)
            tracker_ = AsObject(p)->tracker();
        else
            tracker_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    static const Object* AsObject(const T* p) {
        if constexpr (std::is_base_of_v<Object, T>)
            return p;
        else
            return dynamic_cast<const Object*>(p);
    }

    std::weak_ptr<detail::Tracker> tracker_;
    T* ptr_ = nullptr;
};

}  // namespace engine

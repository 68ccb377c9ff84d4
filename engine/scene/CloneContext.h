#pragma once
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;
template <class T>
class Ref;

// Active while Instantiate copies an object tree: weak handles copied in that
// time that point into the source tree are pointed at the copies instead.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Current();

    void AddSource(const Object* source) { sources_[source] = nullptr; }
    void Map(const Object* source, Object* copy) { sources_[source] = copy; }
    Object* Lookup(const Object* source) const;
    bool IsSource(const Object* source) const { return sources_.count(source) > 0; }

    template <class T>
    void RemapRef(Ref<T>& ref, T* source);
    // A handle waiting for a fix-up is gone or overwritten: drop its fix-up
    // (in this and every enclosing copy).
    static void Forget(const void* slot);

    // Runs the deferred fix-ups (handles to components copied later).
    void Finish();

private:
    std::unordered_map<const Object*, Object*> sources_;
    // By the address of the waiting handle: a handle copied into a temporary
    // or a growing vector must not be written to after it is gone.
    std::unordered_map<const void*, std::function<void()>> fixups_;
    CloneContext* previous_;
};

}  // namespace engine

#include "engine/scene/Ref.h"

namespace engine {

template <class T>
void CloneContext::RemapRef(Ref<T>& ref, T* source) {
    if (!source) return;
    const Object* src;
    if constexpr (std::is_base_of_v<Object, T>)
        src = source;
    else
        src = dynamic_cast<const Object*>(source);
    if (!src || !IsSource(src)) return;
    if (Object* copy = Lookup(src)) {
        ref.Reset(dynamic_cast<T*>(copy));
        return;
    }
    Ref<T>* slot = &ref;
    fixups_[slot] = [this, slot, src] {
        Object* c = Lookup(src);
        slot->Reset(c ? dynamic_cast<T*>(c) : nullptr);
    };
}

}  // namespace engine

/*
 * Gives each object its own number and tracker, and passes destroy requests on to the current
 * engine.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
int gNextInstanceId = 1;
}

Object::Object() : tracker_(std::make_shared<detail::Tracker>()), instanceId_(gNextInstanceId++) {
    tracker_->object = this;
}

Object::Object(std::string n) : Object() { name = std::move(n); }

// Only the name is copied: delegating to Object() makes a new tracker and number, and the destroy
// flags start out false.
Object::Object(const Object& other) : Object() { name = other.name; }

// Whoever still holds the tracker reads null from here on.
Object::~Object() { tracker_->object = nullptr; }

void Object::Destroy(Object* object, float delay) {
    if (!object) return;
    if (Engine* e = Engine::Current()) {
        e->Destroy(object, delay);
    } else {
        Debug::LogWarning("Destroy called with no running engine: " + object->name);
    }
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    if (Engine* e = Engine::Current()) e->DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (Engine* e = Engine::Current()) e->DontDestroyOnLoad(object);
}

}  // namespace engine

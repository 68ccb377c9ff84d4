/*
 * Answers transform and tag queries through the owning object, with fallbacks while there is none.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace engine {

// Copies the Object part only: the copy starts unattached and not awoken.
Component::Component(const Component& other) : Object(other) {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag : untagged;
}

bool Component::CompareTag(const std::string& t) const { return tag() == t; }

}  // namespace engine

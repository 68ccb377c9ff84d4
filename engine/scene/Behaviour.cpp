/*
 * Tracks the enabled flag separately from whether OnEnable has run, so SetEnabled does not repeat
 * either callback.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Only the flag is copied; the copy still has to go through its own OnEnable and Start.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

void Behaviour::Declare(ComponentDecl<Behaviour>& d) { d.Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled); }

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && !gameObject()->isPrefabAsset();
}

void Behaviour::MarkEnabled() {
    enabledCalled_ = true;
    if (started_) return;
    if (Engine* e = Engine::Current()) e->QueueStart(this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject* go = gameObject();
    // While the object is inactive or the component not yet awoken, only the flag changes and no
    // callback runs.
    if (!go || !go->activeInHierarchy() || !awoken()) return;
    if (enabled && !enabledCalled_) {
        MarkEnabled();
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

}  // namespace engine

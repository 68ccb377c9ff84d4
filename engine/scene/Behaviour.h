#pragma once
#include "engine/scene/Component.h"

namespace engine {

// A component that can be switched on and off.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // "enabled": false switches it off.
    static void Declare(ComponentDecl<Behaviour>& d);

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    bool started() const { return started_; }
    bool onEnableCalled() const { return enabledCalled_; }

protected:
    bool IsBehaviour() const override { return true; }

private:
    friend class Engine;
    friend class GameObject;
    // Right before OnEnable runs; queues Start when it has not run yet.
    void MarkEnabled();
    bool enabled_ = true;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool registered_ = false;
    bool startQueued_ = false;  // waiting in the engine's start queue
    size_t registryIndex_ = 0;
};

}  // namespace engine

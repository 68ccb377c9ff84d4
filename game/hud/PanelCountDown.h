#pragma once
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Object;
}

// The ten-second countdown of the continue panels: a linear 10 → 0 number
// tween on unscaled time that steps the eleven children of "countDown"
// (index 0 to 10, one shown at a time) and ends in `onOver`. It can be
// paused while a rewarded video plays and stopped for good once the panel
// has reached its outcome; a stopped countdown never fires again.
class PanelCountDown {
public:
    static constexpr float kSeconds = 10.0f;

    // Starts over; `owner` ends the tween when it is destroyed.
    void Start(engine::Transform* digits, const engine::Object* owner, std::function<void()> onOver);
    void Pause();
    void Resume();
    void Stop();

    bool running() const { return running_; }
    bool stopped() const { return stopped_; }
    int index() const { return index_; }
    float value() const { return value_; }

private:
    void OnValue(float value);
    void ShowOnly(int index);

    engine::Ref<engine::Transform> digits_;
    engine::tween::TweenHandle tweener_;
    std::function<void()> onOver_;
    int index_ = 10;
    float value_ = kSeconds;
    bool running_ = false;
    bool stopped_ = false;
};

#pragma once
#include "engine/scene/MonoBehaviour.h"

// The settings dashboard: music, effects and vibration switches and the
// steering sensitivity slider.
class SettingBoard : public engine::MonoBehaviour {
public:
    bool vibrationOn() const;
    // Written through the bridge; the store is saved at quit and on focus loss.
    void SetVibrationOn(bool on);
};

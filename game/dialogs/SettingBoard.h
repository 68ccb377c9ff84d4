#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// The settings dashboard: music, effects and vibration switches and the
// steering sensitivity slider.
class SettingBoard : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<SettingBoard>& d) {
        d.Name("SettingBoard").Base<engine::MonoBehaviour>();
    }

    bool vibrationOn() const;
    // Written through the bridge; the store is saved at quit and on focus loss.
    void SetVibrationOn(bool on);
};

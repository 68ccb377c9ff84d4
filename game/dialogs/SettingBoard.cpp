/*
 * Reads and writes the vibration setting through the platform bridge; without a bridge it reads as
 * off and setting it does nothing.
 */
#include "dialogs/SettingBoard.h"

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"

bool SettingBoard::vibrationOn() const {
    const TovuApplication* bridge = PlatformBridge::Instance();
    return bridge && bridge->IsTapticImpactOpened();
}

void SettingBoard::SetVibrationOn(bool on) {
    TovuApplication* app = PlatformBridge::Instance();
    if (!app) return;
    app->SetTapticImpactOpened(on);
    if (on) app->TapticImpact(TovuApplication::TapticImpactType::Light);
}

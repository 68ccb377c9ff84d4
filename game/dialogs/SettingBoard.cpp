#include "dialogs/SettingBoard.h"

#include "app/GameApplication.h"

bool SettingBoard::vibrationOn() const { return GameApplication::Instance()->IsTapticImpactOpened(); }

void SettingBoard::SetVibrationOn(bool on) {
    GameApplication* app = GameApplication::Instance();
    app->SetTapticImpactOpened(on);
    if (on) app->TapticImpact(TovuApplication::TapticImpactType::Light);
}

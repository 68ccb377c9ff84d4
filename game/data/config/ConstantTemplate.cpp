/*
 * Fills one row of global numbers and turns some of them into ready values: a steering sensitivity
 * and two bar fractions.
 */
#include "data/config/ConstantTemplate.h"

#include <algorithm>

// Reads by position, so the calls must keep the order of kColumns; swapping two Int calls would
// exchange their values with no error.
void ConstantTemplate::Read(FieldReader& r) {
    initialGem = r.Int();
    initialCoin = r.Int();
    authenticationGem = r.Int();
    Home_Shield_OpenLevel = r.Int();
    Home_AttributePanel_OpenLevel = r.Int();
    Home_Weapon_OpenLevel = r.Int();
    Home_Motor_OpenLevel = r.Int();
    Home_Task_OpenLevel = r.Int();
    Home_Signin_OpenLevel = r.Int();
    Home_Exchange_OpenLevel = r.Int();
    Home_Challenge_OpenLevel = r.Int();
    Home_Newyear_OpenLevel = r.Int();
    Motorcycle_BrokenEffect_HP_Ratio = r.Float();
    Pursuit_Range = r.Float();
    DefeatPlayerCoinReward = r.Int();
    BulletTime_GemReward = r.Int();
    BulletTime_duration = r.Float();
    BulletTime_timeScale = r.Float();
    Sensitivity_min = r.Float();
    Sensitivity_max = r.Float();
    Motor_attribute_max = r.Float();
    Weapon_attribute_max = r.Float();
    Equipment_unLock_FeaturesLevel = r.Int();
}

namespace {
float BarFraction(float value, float scale) {
    // The negated test also sends a NaN scale to 0. On a scale of 200, a value of 150 gives 0.75
    // and 250 is clamped to 1.
    if (!(scale > 0.0f)) return 0.0f;
    return std::clamp(value / scale, 0.0f, 1.0f);
}
}  // namespace

float ConstantTemplate::Sensitivity(float factor) const {
    // With a range of 2 to 6, factor 0.25 gives 2 + 4 x 0.25 = 3, and factor 1.5 gives 6.
    return Sensitivity_min + (Sensitivity_max - Sensitivity_min) * std::clamp(factor, 0.0f, 1.0f);
}

float ConstantTemplate::MotorBarFraction(float value) const { return BarFraction(value, Motor_attribute_max); }

float ConstantTemplate::WeaponBarFraction(float value) const { return BarFraction(value, Weapon_attribute_max); }

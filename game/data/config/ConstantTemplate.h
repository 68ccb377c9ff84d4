/*
 * Holds global tuning numbers as one typed row of a keyed table. The base class parses the table
 * at the first look-up and calls Read for each non-empty record. The small methods then derive
 * results from the stored numbers without changing the row.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// The global numbers of one configuration.
class ConstantTemplate : public ConfigTable<ConstantTemplate> {
public:
    static constexpr std::string_view kTableName = "ConstantTemplate";
    // Same order as the Read calls, which go by position; the names themselves serve the
    // missing-field report. A new column needs a name here, a member, and a Read call at the same
    // place.
    static constexpr std::array<std::string_view, 23> kColumns = {"initialGem", "initialCoin", "authenticationGem", "Home_Shield_OpenLevel", "Home_AttributePanel_OpenLevel", "Home_Weapon_OpenLevel", "Home_Motor_OpenLevel", "Home_Task_OpenLevel", "Home_Signin_OpenLevel", "Home_Exchange_OpenLevel", "Home_Challenge_OpenLevel", "Home_Newyear_OpenLevel", "Motorcycle_BrokenEffect_HP_Ratio", "Pursuit_Range", "DefeatPlayerCoinReward", "BulletTime_GemReward", "BulletTime_duration", "BulletTime_timeScale", "Sensitivity_min", "Sensitivity_max", "Motor_attribute_max", "Weapon_attribute_max", "Equipment_unLock_FeaturesLevel"};

    int initialGem = 0;
    int initialCoin = 0;
    int authenticationGem = 0;
    int Home_Shield_OpenLevel = 0;
    int Home_AttributePanel_OpenLevel = 0;
    int Home_Weapon_OpenLevel = 0;
    int Home_Motor_OpenLevel = 0;
    int Home_Task_OpenLevel = 0;
    int Home_Signin_OpenLevel = 0;
    int Home_Exchange_OpenLevel = 0;
    int Home_Challenge_OpenLevel = 0;
    int Home_Newyear_OpenLevel = 0;
    float Motorcycle_BrokenEffect_HP_Ratio = 0.0f;
    float Pursuit_Range = 0.0f;
    int DefeatPlayerCoinReward = 0;
    int BulletTime_GemReward = 0;
    float BulletTime_duration = 0.0f;
    float BulletTime_timeScale = 0.0f;
    // Ends of the range that Sensitivity interpolates: factor 0 gives the minimum, factor 1 the
    // maximum.
    float Sensitivity_min = 0.0f;
    float Sensitivity_max = 0.0f;
    // Value at which the motor bar is full; 0 or less keeps the bar empty.
    float Motor_attribute_max = 0.0f;
    float Weapon_attribute_max = 0.0f;
    // Inclusive threshold: with 5 here, FeatureUnlocked is true from item level 5 on.
    int Equipment_unLock_FeaturesLevel = 0;

    void Read(FieldReader& r);

    // Steering sensitivity for a stored factor (clamped to [0, 1]).
    float Sensitivity(float factor) const;
    // Garage bar fill of an attribute value, in [0, 1]; 0 when the scale is
    // not above 0.
    float MotorBarFraction(float value) const;
    float WeaponBarFraction(float value) const;
    // A capacity or weapon feature works from this item level on.
    bool FeatureUnlocked(int itemLevel) const { return itemLevel >= Equipment_unLock_FeaturesLevel; }
};

/*
 * Carries the numbers of a vehicle at one upgrade level as a plain row with no derived values.
 * MotorcycleTemplate links to these rows through its attribute column and takes the number of
 * linked rows as its highest level.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// A vehicle at one upgrade level.
class MotorcycleAttributeTemplate : public ConfigTable<MotorcycleAttributeTemplate> {
public:
    static constexpr std::string_view kTableName = "MotorcycleAttributeTemplate";
    // The array size is part of the type, so a new column means raising 23 as well as adding the
    // name, the member and the Read call in the same position.
    static constexpr std::array<std::string_view, 23> kColumns = {"motorlevel", "refValue", "upgradeCoinCost", "features_feverDuration", "features_accDuration", "features_luckyCoinUp", "features_luckyMiss", "features_reboundProbability", "features_reboundEffect", "maxHP", "mcf_max_motorTorque", "mcf_max_rpm", "mcf_accelerate_max_motorTorque", "mcf_accelerate_max_rpm", "mcf_accelerate_duration", "mcf_accelerate_sprintForce", "mcf_jump_sprintForce", "mcf_bullet_time_velocity", "mcf_idle_drive_rpm", "mcf_max_brakeTorque", "mcf_max_yaw_angle", "mcf_yaw_sensitivity", "mcf_horizontal_sensitivity"};

    // MotorcycleTemplate::maxLevel counts linked rows and does not look at this number.
    int motorlevel = 0;
    int refValue = 0;
    int upgradeCoinCost = 0;
    float features_feverDuration = 0.0f;
    float features_accDuration = 0.0f;
    float features_luckyCoinUp = 0.0f;
    float features_luckyMiss = 0.0f;
    float features_reboundProbability = 0.0f;
    float features_reboundEffect = 0.0f;
    int maxHP = 0;
    float mcf_max_motorTorque = 0.0f;
    float mcf_max_rpm = 0.0f;
    float mcf_accelerate_max_motorTorque = 0.0f;
    float mcf_accelerate_max_rpm = 0.0f;
    float mcf_accelerate_duration = 0.0f;
    float mcf_accelerate_sprintForce = 0.0f;
    float mcf_jump_sprintForce = 0.0f;
    float mcf_bullet_time_velocity = 0.0f;
    float mcf_idle_drive_rpm = 0.0f;
    float mcf_max_brakeTorque = 0.0f;
    float mcf_max_yaw_angle = 0.0f;
    float mcf_yaw_sensitivity = 0.0f;
    float mcf_horizontal_sensitivity = 0.0f;

    // Runs after the key is set and before the duplicate check, so a record with a repeated key is
    // read too and then dropped.
    void Read(FieldReader& r);
};

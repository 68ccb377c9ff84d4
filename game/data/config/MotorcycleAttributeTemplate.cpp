/*
 * Fills the numbers of one vehicle upgrade level from its record.
 */
#include "data/config/MotorcycleAttributeTemplate.h"

// The reader moves on one field per call, so a call added or dropped in the middle shifts every
// later value into the wrong member.
void MotorcycleAttributeTemplate::Read(FieldReader& r) {
    motorlevel = r.Int();
    refValue = r.Int();
    upgradeCoinCost = r.Int();
    features_feverDuration = r.Float();
    features_accDuration = r.Float();
    features_luckyCoinUp = r.Float();
    features_luckyMiss = r.Float();
    features_reboundProbability = r.Float();
    features_reboundEffect = r.Float();
    // Whole number between float columns; the type of the call must follow the member.
    maxHP = r.Int();
    mcf_max_motorTorque = r.Float();
    mcf_max_rpm = r.Float();
    mcf_accelerate_max_motorTorque = r.Float();
    mcf_accelerate_max_rpm = r.Float();
    mcf_accelerate_duration = r.Float();
    mcf_accelerate_sprintForce = r.Float();
    mcf_jump_sprintForce = r.Float();
    mcf_bullet_time_velocity = r.Float();
    mcf_idle_drive_rpm = r.Float();
    mcf_max_brakeTorque = r.Float();
    mcf_max_yaw_angle = r.Float();
    mcf_yaw_sensitivity = r.Float();
    mcf_horizontal_sensitivity = r.Float();
}

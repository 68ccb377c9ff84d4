/*
 * Declares the row type for AI riders. It passes itself to its ConfigTable base, which supplies
 * the shared table functions for this row class.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// Forward declarations are enough because the row only holds shared_ptr to these types; code that
// dereferences them needs the full headers.
class HatTemplate;
class MotorcycleTemplate;
class WeaponTemplate;

// One AI rider.
class AITemplate : public ConfigTable<AITemplate> {
public:
    static constexpr std::string_view kTableName = "AITemplate";
    // The key column is left out. A new column needs its name here, a larger array size and a read
    // call at the same position in Read.
    static constexpr std::array<std::string_view, 15> kColumns = {"name", "motor", "motorLevel", "weapon", "weaponLevel", "hat", "waitingDistance", "hurtToBeatBack", "attackPossibility", "radarCastDistance", "speedScale", "idlingScale", "sprintScale", "pursuitWidth", "pursuitDistance"};

    std::string name;
    // A single table field feeds both members, as r.List receives motor and motorList together;
    // weapon and hat work the same way.
    std::shared_ptr<const MotorcycleTemplate> motor;
    std::vector<std::shared_ptr<const MotorcycleTemplate>> motorList;
    int motorLevel = 0;
    std::shared_ptr<const WeaponTemplate> weapon;
    std::vector<std::shared_ptr<const WeaponTemplate>> weaponList;
    int weaponLevel = 0;
    std::shared_ptr<const HatTemplate> hat;
    std::vector<std::shared_ptr<const HatTemplate>> hatList;
    float waitingDistance = 0.0f;
    int hurtToBeatBack = 0;
    int attackPossibility = 0;
    float radarCastDistance = 0.0f;
    float speedScale = 0.0f;
    float idlingScale = 0.0f;
    float sprintScale = 0.0f;
    float pursuitWidth = 0.0f;
    float pursuitDistance = 0.0f;

    void Read(FieldReader& r);

    // |distance| / pursuitDistance clamped to [0, 1]; 1 when pursuitDistance is
    // not above 0 (so a broken row behaves as out of the window).
    float PursuitFraction(float distance) const;
};

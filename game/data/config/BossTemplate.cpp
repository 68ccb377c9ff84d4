/*
 * Reads a boss row, filters its phase rows and answers which phase applies at a given HP and how
 * much damage a rocket does. Read must fill type and the phase list before it calls
 * DropUnusablePhases, since the filter judges by both. PhaseIndex then works with the rows that
 * are left.
 */
#include "data/config/BossTemplate.h"

#include <cmath>

#include "data/config/BossAttributeTemplate.h"
#include "engine/core/Log.h"

void BossTemplate::Read(FieldReader& r) {
    bossNameId = r.String();
    type = r.Enum<BossType>();
    prefabPath = r.String();
    challengeBossItemBgPath = r.String();
    driveHeight = r.Float();
    halfRoadWidth = r.Float();
    maxHP = r.Int();
    r.List(attribute, attributeList);
    // Dropping a row moves the HP limits of the others: three rows split the HP into thirds, and
    // if one goes, the remaining two take half each.
    DropUnusablePhases();
    rocketDamagePercentage = r.Float();
    bossRewardType = r.Enum<GameRewardType>();
    bossRewardCount = r.Int();
    WeaponRewardId = r.String();
}

int BossTemplate::PhaseIndex(int hp) const {
    const int rows = static_cast<int>(attributeList.size());
    if (rows == 0) return -1;
    if (maxHP <= 0) return 0;
    const float lost = static_cast<float>(maxHP - hp) / static_cast<float>(maxHP);
    // With maxHP 300 and 3 rows, hp 150 has lost 0.5, the product is 1.5 and row 1 applies. At hp
    // 0 the product is 3, which the last return brings back to row 2.
    const float index = std::floor(lost * static_cast<float>(rows));
    // HP above maxHP makes the loss negative and stays on the first row.
    if (!(index > 0.0f)) return 0;
    return index >= static_cast<float>(rows) ? rows - 1 : static_cast<int>(index);
}

std::shared_ptr<const BossAttributeTemplate> BossTemplate::PhaseForHP(int hp) const {
    const int index = PhaseIndex(hp);
    // The -1 of an empty list must be caught before the cast to size_t, which would turn it into a
    // huge index.
    return index < 0 ? nullptr : attributeList[static_cast<size_t>(index)];
}

int BossTemplate::RocketDamage() const {
    // A double holds every int exactly, which a float does not above 2^24.
    const double damage = static_cast<double>(rocketDamagePercentage) * static_cast<double>(maxHP);
    // std::round takes halves away from zero, so an exact .5 is halved, rounded and doubled: 2.5
    // becomes 1.25, 1, then 2, and 3.5 becomes 1.75, 2, then 4.
    const double rounded = damage - std::floor(damage) == 0.5
                               ? 2.0 * std::round(damage / 2.0)
                               : std::round(damage);
    return static_cast<int>(rounded);
}

bool BossTemplate::PhaseUsable(BossType type, const BossAttributeTemplate& phase) {
    // A copter strafes with a volley drawn from attackMinComb up to
    // attackMaxComb (just attackMinComb when the range is reversed), so a
    // row whose smallest volley is below 1 shot would aim a volley of none.
    if (type == BossType::copter) return phase.attackMinComb >= 1;
    return true;
}

void BossTemplate::DropUnusablePhases() {
    // erase_if keeps the remaining rows in their order, which PhaseIndex depends on.
    std::erase_if(attributeList, [this](const std::shared_ptr<const BossAttributeTemplate>& phase) {
        if (!phase) {
            engine::Debug::LogError("BossTemplate " + key + ": a phase row of its attribute list does not exist; dropped");
            return true;
        }
        if (PhaseUsable(type, *phase)) return false;
        engine::Debug::LogError("BossTemplate " + key + ": the phase row " + phase->key +
                                " gives copter volleys of 0 shots (attackMinComb " + std::to_string(phase->attackMinComb) +
                                ", attackMaxComb " + std::to_string(phase->attackMaxComb) + "); dropped");
        return true;
    });
    // Set again because the row it referred to may just have been dropped.
    attribute = attributeList.empty() ? nullptr : attributeList.front();
}

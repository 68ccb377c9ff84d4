// The attack value of one hit and the weapon features behind it.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "data/config/ConstantTemplate.h"
#include "data/config/MainTemplate.h"
#include "data/config/WeaponAttributeTemplate.h"
#include "data/config/WeaponTemplate.h"
#include "data/state/GameManager.h"
#include "engine/core/Random.h"
#include "world/Driver.h"

namespace {

// Rounds up the way the attack values do: the product is taken in 32-bit floats.
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

// Handing out a reference to one static lets the setter and FeaturesUnlockLevel share it. An empty
// value means the configuration decides.
std::optional<int>& PinnedUnlockLevel() {
    static std::optional<int> level;
    return level;
}

}  // namespace

// The features unlock at one equipment level for the whole game; without the
// constant row nothing unlocks.
int Driver::FeaturesUnlockLevel() {
    if (PinnedUnlockLevel()) return *PinnedUnlockLevel();
    const auto config = GameManager::config();
    if (!config || !config->constant) return std::numeric_limits<int>::max();
    return config->constant->Equipment_unLock_FeaturesLevel;
}

void Driver::SetFeaturesUnlockLevelForTests(std::optional<int> level) { PinnedUnlockLevel() = level; }

// A weapon has a single feature value, so at most one feature can be unlocked at a time.
bool Driver::WeaponFeatureUnlocked(WeaponFeatures feature) const {
    return weapon_ && weaponAttribute_ && weapon_->features == feature && tempWeaponLevel >= FeaturesUnlockLevel();
}

// Call this once per hit: it rolls the critical chance and may spend the accumulated damage, so a
// second call can give another value. The outcome stays in lastATK and the flags read by
// LastAttckIsCritical and LastAttckIsRevenge.
int Driver::ATK() {
    const int base = weaponAttribute_ ? weaponAttribute_->ATK : 0;
    int value = base;
    if (WeaponFeatureUnlocked(WeaponFeatures::critical) &&
        engine::Random::value() < weaponAttribute_->features_criticalPercen) {
        lastAttckIsCritical = true;
        // Fractions round up: a base of 25 with a critical value of 1.5 gives 37.5, so 38.
        value = CeilToInt(weaponAttribute_->features_criticalValue * static_cast<float>(base));
    } else if (WeaponFeatureUnlocked(WeaponFeatures::revenge)) {
        int extra = 0;
        UseAccumulateDamage(extra);
        value = base + extra;
    } else {
        lastAttckIsCritical = false;
    }
    lastATK = value;
    return value;
}

bool Driver::UseAccumulateDamage(int& value) {
    if (accumulateDamage <= 0) {
        value = 0;
        lastAttackIsRevenge = false;
        return false;
    }
    const float factor = weaponAttribute_ ? weaponAttribute_->features_revenge : 0.0f;
    // A stored 50 with a factor of 0.5 adds 25, while a product below 10 is raised to 10. The
    // store is emptied below, so the damage counts for one hit only.
    value = std::max(10, CeilToInt(factor * static_cast<float>(accumulateDamage)));
    lastAttackIsRevenge = true;
    accumulateDamage = 0;
    return true;
}

void Driver::AccumulateDamage(int value) { accumulateDamage += value; }

bool Driver::GetAbsorbHP(int damage, int& value) const {
    const float factor = weaponAttribute_ ? weaponAttribute_->features_absorbHP : 0.0f;
    // The result is at least 10, even for zero damage or without an attribute row.
    value = std::max(10, CeilToInt(factor * static_cast<float>(damage)));
    return true;
}

float Driver::RobCoinMul() const {
    // WeaponFeatureUnlocked has already tested weaponAttribute_ for null, so the row can be read
    // here.
    return WeaponFeatureUnlocked(WeaponFeatures::rob) ? weaponAttribute_->features_robValue : 0.0f;
}

// Reading clears the flag, so one critical hit is reported once.
bool Driver::LastAttckIsCritical() {
    const bool v = lastAttckIsCritical;
    lastAttckIsCritical = false;
    return v;
}

// Clears on reading, like LastAttckIsCritical.
bool Driver::LastAttckIsRevenge() {
    const bool v = lastAttackIsRevenge;
    lastAttackIsRevenge = false;
    return v;
}

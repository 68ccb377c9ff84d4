/*
 * Fills one sign-in row in kColumns order and picks its single reward kind by testing the reward
 * fields in a fixed order.
 */
#include "data/config/SigninTemplate.h"

#include "data/config/MotorcycleTemplate.h"
#include "data/config/WeaponTemplate.h"

void SigninTemplate::Read(FieldReader& r) {
    icon = r.String();
    r.List(weaponReward, weaponRewardList);
    r.List(motorReward, motorRewardList);
    coinRewardCount = r.Int();
    gemRewardCount = r.Int();
}

// The first match wins: a row with 100 coins and a weapon pays coins, and a count of 0 or below
// falls through.
SigninTemplate::Reward SigninTemplate::RewardKind() const {
    if (coinRewardCount > 0) return Reward::coin;
    if (gemRewardCount > 0) return Reward::gem;
    if (weaponReward) return Reward::weapon;
    if (motorReward) return Reward::motor;
    return Reward::none;
}

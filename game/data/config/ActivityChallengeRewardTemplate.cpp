/*
 * Reads a reward row: first its motor field, then gemReward.
 */
#include "data/config/ActivityChallengeRewardTemplate.h"

#include "data/config/MotorcycleTemplate.h"

void ActivityChallengeRewardTemplate::Read(FieldReader& r) {
    r.List(motor, motorList);
    gemReward = r.Int();
}

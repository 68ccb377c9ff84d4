/*
 * Reads a prize's type, by name or number, then its count.
 */
#include "data/config/NewyearLotteryRewardTemplate.h"

void NewyearLotteryRewardTemplate::Read(FieldReader& r) {
    type = r.Enum<NewyearRewardType>();
    count = r.Int();
}

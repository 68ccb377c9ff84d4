/*
 * Fills an urgent task row; the reads must keep the order of kColumns.
 */
#include "data/config/UrgentTaskTemplate.h"

void UrgentTaskTemplate::Read(FieldReader& r) {
    icon = r.String();
    description = r.String();
    gemRewardCount = r.Int();
    type = r.Enum<UrgentTaskType>();
    value = r.Int();
}

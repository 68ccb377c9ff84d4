#include "hud/AttackCDTips.h"

void AttackCDTips::Show(float cd, int count, Motorcycle*) {
    cd_ = cd;
    count_ = count;
}

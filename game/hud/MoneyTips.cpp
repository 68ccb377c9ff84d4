#include "hud/MoneyTips.h"

namespace {
int& LastCount() {
    static int count = 0;
    return count;
}
}  // namespace

void MoneyTips::Show(int count, engine::Transform*, bool) { LastCount() = count; }
int MoneyTips::lastCount() { return LastCount(); }

/*
 * Reads a banner row and picks one by streak length; the result is null only when there is no row
 * to give.
 */
#include "data/config/CombKillTemplate.h"

void CombKillTemplate::Read(FieldReader& r) {
    icon = r.String();
    numbericon = r.String();
    soundKey = r.String();
}

CombKillTemplate::Ref CombKillTemplate::ForStreak(int kills) {
    const auto& rows = Dic().rows();
    // Comes first because front() and back() need at least one row.
    if (rows.empty()) return nullptr;
    if (kills <= 1) return rows.front();
    if (kills > static_cast<int>(rows.size())) return rows.back();
    // Streaks count from 1 and rows from 0, so a streak of 3 takes rows[2].
    return rows[static_cast<size_t>(kills - 1)];
}

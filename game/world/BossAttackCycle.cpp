/*
 * Turns the phase row's numbers into volley sizes, aim offsets and delays, and runs the cycle as
 * two named delayed calls on the boss. It keeps no state itself: the shot counters are passed in
 * and the pending calls live on the boss. A kind has to Register its callbacks before anything is
 * scheduled, since the schedule calls find them by name.
 */
#include "world/BossAttackCycle.h"

#include "data/config/BossAttributeTemplate.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "world/Boss.h"

int BossAttackCycle::RandomVolley(int minComb, int maxComb) {
    // Both ends included; Random::Range(int) never returns its maximum.
    if (maxComb <= minComb) return minComb;
    return engine::Random::Range(minComb, maxComb + 1);
}

float BossAttackCycle::FiredShare(int shotsLeft, int volley) {
    // The opposite of Boss::VolleyShare, which reads an empty volley as fully fired.
    if (volley <= 0) return 0.0f;
    return engine::Mathf::Clamp01(1.0f - static_cast<float>(shotsLeft) / static_cast<float>(volley));
}

// The last shot still counts itself as left, so a volley of 10 lands at 20, then 8.5 with 5 left,
// and ends at -0.7 rather than -3.
float BossAttackCycle::StrafeAhead(int shotsLeft, int volley) { return 20.0f - 23.0f * FiredShare(shotsLeft, volley); }

int BossAttackCycle::DroneShotsPerWave(int minComb, int maxComb) { return maxComb == 0 ? 0 : minComb / maxComb; }

BossAttackCycle::Beams BossAttackCycle::DroneBeams(int initialWave, int wave, int shotsLeft, int shotsPerWave) {
    const float s = 4.5f * FiredShare(shotsLeft, shotsPerWave);
    const bool odd = wave % 2 != 0;
    Beams b;
    if (initialWave == 1) {
        // s grows from 0 towards 4.5, so on odd waves the first beam sweeps from 3 towards -1.5
        // and on even waves it sweeps back.
        b.first = odd ? 3.0f - s : s - 1.5f;
        b.second = b.first - 4.5f;
    } else {
        b.first = odd ? s - 3.0f : 1.5f - s;
        b.second = b.first + 4.5f;
    }
    return b;
}

float BossAttackCycle::AttackCD(const Boss& boss) { return boss.attribute ? boss.attribute->attackCD : 0.0f; }

float BossAttackCycle::CombInterval(const Boss& boss) {
    return boss.attribute ? boss.attribute->attackCombInterval : 0.0f;
}

engine::Vector3 BossAttackCycle::PlayerPosition(const Boss& boss) {
    if (const engine::Transform* player = boss.target.get()) return player->position();
    return boss.transform()->position();
}

void BossAttackCycle::Register(Boss& boss, std::function<void()> preAttack, std::function<void()> excuteAttack) {
    boss.RegisterMethod(kPreAttack, std::move(preAttack));
    boss.RegisterMethod(kExcuteAttack, std::move(excuteAttack));
}

// A pending call is not replaced, so scheduling while one is waiting would run two cycles at once.
void BossAttackCycle::SchedulePreAttack(Boss& boss) { boss.CallAfter(kPreAttack, AttackCD(boss)); }

void BossAttackCycle::ScheduleShot(Boss& boss, float delay) { boss.CallAfter(kExcuteAttack, delay); }

void BossAttackCycle::Cut(Boss& boss) {
    boss.CancelCall(kPreAttack);
    boss.CancelCall(kExcuteAttack);
}

bool BossAttackCycle::Pending(const Boss& boss) {
    return boss.IsCallPending(kPreAttack) || boss.IsCallPending(kExcuteAttack);
}

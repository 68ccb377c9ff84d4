#pragma once
#include <functional>

#include "engine/math/Vector3.h"

class Boss;
class BossAttributeTemplate;

// The attack cycle the seven bosses share: PreAttack decides a volley,
// ExcuteAttack fires one shot and schedules the next, and a near-host phase
// cuts the cycle. This class holds the volley maths and the delayed calls on
// the boss; each kind keeps its own shot.
class BossAttackCycle {
public:
    static constexpr const char* kPreAttack = "PreAttack";
    static constexpr const char* kExcuteAttack = "ExcuteAttack";

    // A random volley size from minComb to maxComb with both ends included:
    // a row of 2 and 4 fires 2, 3 or 4 shots, as the designers' "from 2 to 4"
    // reads. A row whose maximum is below its minimum fires the minimum.
    static int RandomVolley(int minComb, int maxComb);

    // The share of a volley fired before the shot with `shotsLeft` to go:
    // clamp01(1 - shotsLeft / volley). An empty volley counts as not started
    // (0), so a strafe or beam aims at its first point rather than at 0 / 0.
    static float FiredShare(int shotsLeft, int volley);

    // How far ahead of the player the copter's strafe lands: from 20 ahead at
    // the first shot to 3 behind after the whole volley.
    static float StrafeAhead(int shotsLeft, int volley);

    // The drone fires `attackMinComb` shots in `attackMaxComb` waves: shots
    // per wave by whole-number division, 0 without waves.
    static int DroneShotsPerWave(int minComb, int maxComb);

    // The x offsets of the drone's two beams from its shooting x, by the side
    // the player was on when the volley began (initialWave 1: x >= 0), the
    // wave's number and the share of that wave already fired.
    struct Beams {
        float first = 0;
        float second = 0;
    };
    static Beams DroneBeams(int initialWave, int wave, int shotsLeft, int shotsPerWave);

    // Delays of the row in force (0 without a row).
    static float AttackCD(const Boss& boss);
    static float CombInterval(const Boss& boss);

    // Where the boss aims: the player's position, its own without a target.
    static engine::Vector3 PlayerPosition(const Boss& boss);

    // Makes PreAttack and ExcuteAttack callable by name on the boss.
    static void Register(Boss& boss, std::function<void()> preAttack, std::function<void()> excuteAttack);
    // The first volley (and each one after a near-host phase): PreAttack
    // after the row's attackCD.
    static void SchedulePreAttack(Boss& boss);
    // The next shot after the row's attackCombInterval.
    static void ScheduleShot(Boss& boss, float delay);
    // Cancels the pending PreAttack and ExcuteAttack calls.
    static void Cut(Boss& boss);
    static bool Pending(const Boss& boss);
};

#pragma once

// The buff a player picks when reviving in a challenge-boss run.
enum class ChallengeBoss_HostRebirthBuff : int {
    Host_ATK_Up = 0,
    Host_HP_Up = 1,
    Rocket_More = 2,
    Boss_ATK_Down = 3,
    Boss_HP_Down = 4,
};

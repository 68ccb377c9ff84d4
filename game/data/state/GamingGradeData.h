#pragma once

// One grade's progress: its index (from 1) and reward state.
class GamingGradeData {
public:
    enum State : int { notReached = 0, taken = 1, claimable = 2 };

    GamingGradeData(int gradeLevel, int hasGetReward) : gradeLevel(gradeLevel), hasGetReward(hasGetReward) {}

    int gradeLevel = 0;
    int hasGetReward = notReached;
};

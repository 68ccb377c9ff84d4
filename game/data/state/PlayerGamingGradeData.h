#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/state/GamingGradeData.h"
#include "data/state/GradeType.h"

// The player's place on the grade ladder: the star total and one reward
// state per grade, kept in the store ("GradeCurrStarCount", and
// "GradeGamingData": the states in ladder order joined by ";").
class PlayerGamingGradeData {
public:
    static constexpr const char* kGradeGamingData = "GradeGamingData";
    static constexpr const char* kGradeCurrStarCount = "GradeCurrStarCount";

    static PlayerGamingGradeData& _Ins();
    static void ResetForTests();

    std::vector<GamingGradeData> gradeData;

    // Rebuilds gradeData from the store (a new player first gets grade 1
    // claimable and the others not reached).
    void LoadData();
    void InItAssetsData();
    const std::vector<GamingGradeData>& GetAllGamingGradeData();
    int GetStarCount() const;
    // Adds the stars earned, makes every grade reached so far claimable, saves.
    void SetStarCount(int star);
    // Marks grade gradeIndex (from 1) taken; saves.
    void GetGradeReward(int gradeIndex);
    bool HasNoGetReward();
    int GetRewardState(int index);
    bool HasThisGradeReward(GradeType gradeType, int gradeLevel);
    bool IsFirstNoReward(int index);
    void SaveData();

    // The new-player progress text for a ladder of `grades` grades ("2;0;0").
    static std::string NewPlayerText(int grades);

private:
    PlayerGamingGradeData() = default;
    void Parse(const std::string& text);
};

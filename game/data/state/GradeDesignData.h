#pragma once
#include <optional>
#include <string>

#include "data/state/DesignGradeData.h"

// The grade ladder: loaded once, at first use, from the binary design data
// "DesignBinaryData/DesignGradeData"; grade indexes run from 1 to count().
class GradeDesignData {
public:
    static const DesignGradeData::Ladder& gradeDesignData();
    static int count();
    // The grade's row, or null outside 1..count().
    static const DesignGradeData* Find(int index);

    // Stars needed to pass grades 1..index (0 for index 0 or less).
    static int GetTotalStar(int index);
    // The grade a player with starCount stars is in (count() from the total
    // of the grades below the top one on).
    static int GetGradeIndex(int starCount);
    static std::string GetGradeName(int index);
    static GradeType GetGradeType(int index);
    static float GetGradeCoinMul(int index);

    // Tests: use this ladder instead of the resource (nothing: load again).
    static void SetForTests(std::optional<DesignGradeData::Ladder> ladder);

private:
    static const DesignGradeData* Row(int index, const char* query);
};

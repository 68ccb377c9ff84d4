#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/state/GradeType.h"

// One grade of the ladder, and the byte layout of the whole ladder (shared
// by the data tool that writes it and the game that reads it back).
//
// Layout, little-endian: "MGRD", u16 version (1), u32 record count, then per
// record i32 gradeIndex, i32 gradeLevel, i32 gradeType, i32 showStarCount,
// u32 n + n × i32 rewardType, u32 m + m × i32 rewardCount, f32 gradeAddCoinMul.
class DesignGradeData {
public:
    int gradeIndex = 0;     // position in the ladder, from 1; the key
    int gradeLevel = 0;     // level within the tier
    GradeType gradeType = GradeType::青铜;
    int showStarCount = 0;  // stars to pass this grade (at most 5 slots)
    std::vector<int> rewardType;   // GameRewardType values: 0 flags, 1 coins, 2 gems
    std::vector<int> rewardCount;  // parallel to rewardType
    float gradeAddCoinMul = 0.0f;  // added to a run's coin multiplier

    using Ladder = std::map<int, DesignGradeData>;

    static constexpr uint32_t kMaxRecords = 1000;
    static constexpr uint32_t kMaxRewards = 16;

    static std::vector<unsigned char> Serialize(const Ladder& ladder);
    // The ladder, or nothing with `error` set: wrong magic or version, a count
    // or length beyond its bound or beyond the data, trailing bytes, a tier
    // outside GradeType, a duplicate index.
    static std::optional<Ladder> Deserialize(const std::vector<unsigned char>& bytes, std::string& error);
};

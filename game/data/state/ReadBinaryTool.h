#pragma once
#include <optional>
#include <vector>

#include "data/state/DataPath.h"
#include "data/state/DesignGradeData.h"

// Reads the binary design data from the game's resources.
class ReadBinaryTool {
public:
    // The resource folder + "/" + file, unscrambled and read; nothing (logged)
    // when it is missing or does not read as a ladder.
    static std::optional<DesignGradeData::Ladder> LoadBinaryData_Res(DataPath folder, DataPath file);
    // Unscrambles `bytes` in place, then reads them.
    static std::optional<DesignGradeData::Ladder> Load(std::vector<unsigned char>& bytes);
};

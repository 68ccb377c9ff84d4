#pragma once
#include <string_view>

// Names of the binary resource folders and files (used as path parts).
enum class DataPath : int {
    PlayerBinaryData = 0,
    PlayerGamingGradeData = 1,
    DesignBinaryData = 2,
    DesignGradeData = 3,
};

inline std::string_view DataPathName(DataPath path) {
    switch (path) {
        case DataPath::PlayerBinaryData: return "PlayerBinaryData";
        case DataPath::PlayerGamingGradeData: return "PlayerGamingGradeData";
        case DataPath::DesignBinaryData: return "DesignBinaryData";
        case DataPath::DesignGradeData: return "DesignGradeData";
    }
    return {};
}

#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// A sound played by key.
class SoundTemplate : public ConfigTable<SoundTemplate> {
public:
    static constexpr std::string_view kTableName = "SoundTemplate";
    static constexpr std::array<std::string_view, 4> kColumns = {"ClipPath", "Delay", "volume", "IsLoop"};

    std::string ClipPath;
    float Delay = 0.0f;
    float volume = 0.0f;
    bool IsLoop = false;

    void Read(FieldReader& r);

    // The clip's asset key: ClipPath without its 6-character prefix; empty
    // when the path is shorter.
    std::string ClipAssetKey() const { return ClipPath.size() > 6 ? ClipPath.substr(6) : std::string(); }
};

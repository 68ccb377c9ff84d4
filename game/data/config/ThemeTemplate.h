#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

class LevelTemplate;

// A theme: a look and its levels.
class ThemeTemplate : public ConfigTable<ThemeTemplate> {
public:
    static constexpr std::string_view kTableName = "ThemeTemplate";
    static constexpr std::array<std::string_view, 13> kColumns = {"name", "skybox", "enableStamp", "defaultTireEffect", "fogR", "fogG", "fogB", "fogStart", "fogEnd", "hasShadow", "cameraClipFar", "icon", "level"};

    std::string name;
    std::string skybox;
    bool enableStamp = false;
    std::string defaultTireEffect;
    int fogR = 0;
    int fogG = 0;
    int fogB = 0;
    int fogStart = 0;
    int fogEnd = 0;
    bool hasShadow = false;
    int cameraClipFar = 0;
    std::string icon;
    std::shared_ptr<const LevelTemplate> level;
    std::vector<std::shared_ptr<const LevelTemplate>> levelList;

    void Read(FieldReader& r);

    // The fog colour: the low 8 bits of fogR, fogG and fogB.
    std::array<unsigned char, 3> FogColor() const;
    // The fog distances apply only when both are above 0.
    bool HasFogDistances() const { return fogStart > 0 && fogEnd > 0; }
    bool HasCameraClipFar() const { return cameraClipFar > 0; }
    int LevelCount() const { return static_cast<int>(levelList.size()); }
};

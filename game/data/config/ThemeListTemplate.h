#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

class ThemeTemplate;

// The normal themes, in play order, per channel group.
class ThemeListTemplate : public ConfigTable<ThemeListTemplate> {
public:
    static constexpr std::string_view kTableName = "ThemeListTemplate";
    static constexpr std::array<std::string_view, 5> kColumns = {"iOS_inland", "iOS_oversea", "Android_inland", "Android_oversea", "Saffrell_H5"};

    std::shared_ptr<const ThemeTemplate> iOS_inland;
    std::vector<std::shared_ptr<const ThemeTemplate>> iOS_inlandList;
    std::shared_ptr<const ThemeTemplate> iOS_oversea;
    std::vector<std::shared_ptr<const ThemeTemplate>> iOS_overseaList;
    std::shared_ptr<const ThemeTemplate> Android_inland;
    std::vector<std::shared_ptr<const ThemeTemplate>> Android_inlandList;
    std::shared_ptr<const ThemeTemplate> Android_oversea;
    std::vector<std::shared_ptr<const ThemeTemplate>> Android_overseaList;
    std::shared_ptr<const ThemeTemplate> Saffrell_H5;
    std::vector<std::shared_ptr<const ThemeTemplate>> Saffrell_H5List;

    void Read(FieldReader& r);

    // The theme list of a bridge channel, by its value name
    // ("android_googleplay", "ios_appstore", "ios_inland", "ios_jrtt",
    // "saffrell_h5"; any other channel plays Android_inland).
    const std::vector<std::shared_ptr<const ThemeTemplate>>& ForChannel(std::string_view channel) const;
};

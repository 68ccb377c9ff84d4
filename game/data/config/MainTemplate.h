/*
 * Gathers the rows of other tables that apply to one app tag. Read turns each column, a list of
 * keys, into shared pointers, and the tables behind them are parsed on demand. ForAppTag picks the
 * row, and its members lead on to the linked rows.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigTable.h"

// Declarations are enough here because the members are only shared pointers; Read needs the full
// types, since it calls their Tem.
class ActivityChallengeTemplate;
class ActivityExchangeTemplate;
class ConstantTemplate;
class MotorcycleTemplate;
class NewyearLotteryTemplate;
class ThemeListTemplate;
class ThemeTemplate;
class WeaponTemplate;

// The configuration in force for one app tag.
class MainTemplate : public ConfigTable<MainTemplate> {
public:
    static constexpr std::string_view kTableName = "MainTemplate";
    static constexpr std::array<std::string_view, 9> kColumns = {"newyearLottery", "constant", "themes", "activityChallenge", "activityExchange", "TrialWeapon", "Shop_Weapon", "Shop_Motorcycle", "ChallengeBossTheme"};

    // In each pair the single pointer is the first entry of the list; it is null when the list is
    // empty or its first key is unknown.
    std::shared_ptr<const NewyearLotteryTemplate> newyearLottery;
    // An unknown key stays as a null entry, so positions match the non-empty pieces of the field;
    // test an entry before using it.
    std::vector<std::shared_ptr<const NewyearLotteryTemplate>> newyearLotteryList;
    std::shared_ptr<const ConstantTemplate> constant;
    std::vector<std::shared_ptr<const ConstantTemplate>> constantList;
    std::shared_ptr<const ThemeListTemplate> themes;
    std::vector<std::shared_ptr<const ThemeListTemplate>> themesList;
    std::shared_ptr<const ActivityChallengeTemplate> activityChallenge;
    std::vector<std::shared_ptr<const ActivityChallengeTemplate>> activityChallengeList;
    std::shared_ptr<const ActivityExchangeTemplate> activityExchange;
    std::vector<std::shared_ptr<const ActivityExchangeTemplate>> activityExchangeList;
    std::shared_ptr<const WeaponTemplate> TrialWeapon;
    std::vector<std::shared_ptr<const WeaponTemplate>> TrialWeaponList;
    std::shared_ptr<const WeaponTemplate> Shop_Weapon;
    std::vector<std::shared_ptr<const WeaponTemplate>> Shop_WeaponList;
    std::shared_ptr<const MotorcycleTemplate> Shop_Motorcycle;
    std::vector<std::shared_ptr<const MotorcycleTemplate>> Shop_MotorcycleList;
    std::shared_ptr<const ThemeTemplate> ChallengeBossTheme;
    std::vector<std::shared_ptr<const ThemeTemplate>> ChallengeBossThemeList;

    void Read(FieldReader& r);

    // The row of an app tag main key, or the first row when there is none.
    static Ref ForAppTag(std::string_view mainKey);
};

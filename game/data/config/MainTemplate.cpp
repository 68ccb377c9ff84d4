/*
 * Links a configuration row to the rows of other tables and picks the row for an app tag.
 */
#include "data/config/MainTemplate.h"

#include "data/config/ActivityChallengeTemplate.h"
#include "data/config/ActivityExchangeTemplate.h"
#include "data/config/ConstantTemplate.h"
#include "data/config/MotorcycleTemplate.h"
#include "data/config/NewyearLotteryTemplate.h"
#include "data/config/ThemeListTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/config/WeaponTemplate.h"

void MainTemplate::Read(FieldReader& r) {
    // Each List call takes one field and may start the first parse of the table it looks in.
    r.List(newyearLottery, newyearLotteryList);
    r.List(constant, constantList);
    r.List(themes, themesList);
    r.List(activityChallenge, activityChallengeList);
    r.List(activityExchange, activityExchangeList);
    r.List(TrialWeapon, TrialWeaponList);
    r.List(Shop_Weapon, Shop_WeaponList);
    r.List(Shop_Motorcycle, Shop_MotorcycleList);
    r.List(ChallengeBossTheme, ChallengeBossThemeList);
}

MainTemplate::Ref MainTemplate::ForAppTag(std::string_view mainKey) {
    if (Ref row = Dic().Find(mainKey)) return row;
    const auto& rows = Dic().rows();
    // The fallback is the first row kept in table order, so moving records changes it; an empty
    // table gives null.
    return rows.empty() ? nullptr : rows.front();
}

// Every panel's layout key names a prefab the game ships, and the home,
// task, trial, mode entry, upgrade and settings panels find the children
// they look up by name.
#include <string>
#include <vector>

#include "activities/ChallengeBossPanel.h"
#include "activities/OneLifeLevelsInfo.h"
#include "activities/OneLifePanel.h"
#include "activities/StarWarPanel.h"
#include "activities/TaskBox.h"
#include "activities/UrgentTaskPanel.h"
#include "data/state/GradeController.h"
#include "engine/ui/RawImage.h"
#include "garage/GamePropertyPanel.h"
#include "garage/ShopTag.h"
#include "garage/TrialPanel.h"
#include "hud/AttackCDTips.h"
#include "hud/DragToControlPanel.h"
#include "hud/GameWorldChallengeBossDeadPanel.h"
#include "hud/GameWorldDeadPanel.h"
#include "hud/GameWorldDefeatBossPanel.h"
#include "hud/GameWorldGemResultPanel.h"
#include "hud/GameWorldGunsight.h"
#include "hud/GameWorldHPBar.h"
#include "hud/GameWorldLevelInfo.h"
#include "hud/GameWorldLotteryResultPanel.h"
#include "hud/GameWorldOneLifeDeadPanel.h"
#include "hud/GameWorldOneLifeResultPanel.h"
#include "hud/GameWorldResultPanel.h"
#include "hud/MoneyTips.h"
#include "hud/PausePage.h"
#include "tests/game/hud/HudFixture.h"

namespace {

// Instantiates each listed prefab under the fixture's canvas and looks up the named children, so a
// renamed node or a lost layout fails here and not in the middle of play. The table is written by
// hand: when a panel starts to look up another child, its name has to be added to that panel's
// row. Most keys come from the panel classes themselves, so a changed key is tested without an
// edit here. The urgent task banner has its own test, because it checks behaviour and not just
// names.
struct LayoutCase {
    const char* name;
    const char* key;                    // as the class names it; short keys live under UI/Prefabs
    std::vector<const char*> children;  // looked up by name by the panel
};

// `rfind` with position 0 can match only at the start, which makes it a prefix test. "TaskBox"
// becomes "UI/Prefabs/TaskBox", while "UI/Prefabs/HomeDotHint" is returned as it is; adding the
// folder to a full key would double the path.
std::string PrefabKey(const std::string& key) { return key.rfind("UI/", 0) == 0 ? key : "UI/Prefabs/" + key; }

// HudFixture supplies the canvas that the prefabs hang under, so no panel class has to be created
// to test its layout.
class ShippedLayouts : public HudFixture, public ::testing::WithParamInterface<LayoutCase> {};

// No panel code runs here: the prefab is built straight from its key, so a failure points at the
// layout and not at the panel's own logic.
TEST_P(ShippedLayouts, InstantiatesWithTheChildrenItsPanelLooksUp) {
    const LayoutCase& c = GetParam();
    engine::GameObject* go = OrukUtils::Instantiate(PrefabKey(c.key), canvas_->transform());
    // A missing prefab stops the test, as there is nothing to search in.
    ASSERT_NE(go, nullptr) << c.key << " is not shipped";
    // EXPECT lets the loop go on after a failure, so one run lists all the children a layout
    // lacks. An empty list skips the loop and leaves the instantiation as the whole test.
    for (const char* child : c.children)
        EXPECT_NE(OrukUtils::FindGameObjectByNameInAllChildren(go, child), nullptr) << c.key << " has no " << child;
}

// The name in front becomes the test's suffix, so it must be unique and hold nothing but letters,
// digits and underscores, as GoogleTest requires. The key is kept as a plain pointer, which works
// for literals and static constants but not for text built on the fly. Child names may sit at any
// depth of the prefab.
INSTANTIATE_TEST_SUITE_P(
    Panels, ShippedLayouts,
    ::testing::Values(
        LayoutCase{"TaskBox", TaskBox::kLayout, {"bg", "frame", "close", "task1", "task2", "task3"}},
        LayoutCase{"UrgentTaskPanel", UrgentTaskPanel::kLayout, {"thumbnail", "icon", "desc", "progress", "getted"}},
        LayoutCase{"TrialPanel", TrialPanel::kLayout, {"bg", "frame", "trial", "trialAds", "get", "close"}},
        LayoutCase{"HomeDotHint", "UI/Prefabs/HomeDotHint", {}},
        LayoutCase{"OneLifePanel",
                   OneLifePanel::kLayout,
                   {"bg", "frame", "close", "timelimit", "grids", "bigItem", "bigIcon", "ShopTagNode", "bigRewards",
                    "selected", "challenge", "continue", "getRewards", "challengeFlagCount", "rewardShow",
                    "rewardIcon", "item", "icon", "rewards", "Image", "btnNode", "light"}},
        LayoutCase{"StarWarPanel",
                   StarWarPanel::kLayout,
                   {"bg", "frame", "close", "rewardTips", "lotteryTimes", "icon", "iconDiamond", "countdown",
                    "challenge", "challengeText", "getfree", "getfreeText", "Image", "btnNode"}},
        LayoutCase{"ChallengeBossPanel",
                   ChallengeBossPanel::kLayout,
                   {"bg", "frame", "close", "BossGrids", "ChallengeBossItem", "win", "mask1", "level", "play",
                    "reward", "weapon", "weaponBottom"}},
        LayoutCase{"GamePropertyPanel",
                   GamePropertyPanel::kLayout,
                   {"weapon", "motor", "name", "levelup", "icon", "price", "desc", "coin", "ads", "arrow", "Image"}},
        LayoutCase{"SettingDashboard",
                   PausePage::kDashboard,
                   {"soundNode", "musicNode", "vibrationNode", "sensitivity", "sensitivityDot", "switchNode", "icon",
                    "switchBg", "dot"}},
        LayoutCase{"MoreGame", "UI/Prefabs/MoreGame", {}},
        LayoutCase{"OneLifeLevelsInfo", OneLifeLevelsInfo::kLayout, {}},
        LayoutCase{"GradeController", GradeController::kLayout, {}},
        LayoutCase{"ShopTag", ShopTag::kLayout, {}},
        LayoutCase{"AttackCDTips", AttackCDTips::kLayout, {}},
        LayoutCase{"DragToControlPanel", DragToControlPanel::kLayout, {}},
        LayoutCase{"ChallengeBossDeadPanel", GameWorldChallengeBossDeadPanel::kLayout, {}},
        LayoutCase{"DeadPanel", GameWorldDeadPanel::kLayout, {}},
        LayoutCase{"DefeatBossPanel", GameWorldDefeatBossPanel::kLayout, {}},
        LayoutCase{"GemResultPanel", GameWorldGemResultPanel::kLayout, {}},
        LayoutCase{"Gunsight", GameWorldGunsight::kLayout, {}},
        LayoutCase{"HPBar", GameWorldHPBar::kLayout, {}},
        LayoutCase{"LevelInfo", GameWorldLevelInfo::kLayout, {}},
        LayoutCase{"LotteryResultPanel", GameWorldLotteryResultPanel::kLayout, {}},
        LayoutCase{"OneLifeDeadPanel", GameWorldOneLifeDeadPanel::kLayout, {}},
        LayoutCase{"OneLifeResultPanel", GameWorldOneLifeResultPanel::kLayout, {}},
        LayoutCase{"ResultPanel", GameWorldResultPanel::kLayout, {}},
        LayoutCase{"MoneyTips", MoneyTips::kLayout, {}},
        LayoutCase{"PausePage", PausePage::kLayout, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The urgent task banner starts with its tick hidden and folds away once paid.
class UrgentTaskBanner : public HudFixture {};

// The tick is hidden through its alpha and not by switching its object off, so the test reads the
// colour. The banner, in contrast, is switched off as an object.
TEST_F(UrgentTaskBanner, UrgentTaskBannerShowsItsTickOnlyWhenDoneAndHidesWhenPaid) {
    // Create returns the panel here, so no engine steps or search are needed before it is checked.
    UrgentTaskPanel* panel = UrgentTaskPanel::Create(nullptr);
    ASSERT_NE(panel, nullptr);
    auto* tick = OrukUtils::FindComponent<engine::RawImage>(panel->gameObject(), "getted");
    ASSERT_NE(tick, nullptr);
    EXPECT_FLOAT_EQ(tick->color.a, 0.0f);
    // The banner is looked up while it is still showing, and the pointer is kept for the check
    // after the payment.
    engine::GameObject* banner = OrukUtils::FindGameObjectByNameInAllChildren(panel->gameObject(), "banner");
    ASSERT_NE(banner, nullptr);
    panel->TakeRewards();
    // No engine step lies between the call and this check, so TakeRewards has to hide the banner
    // itself and not leave it to a later update. `activeSelf` reads the banner's own switch,
    // whatever its parents do.
    EXPECT_FALSE(banner->activeSelf());
}

}  // namespace

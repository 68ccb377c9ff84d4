// The level info bar on its layout: the pre-run view of each mode and level
// kind, the level path, the running views, the boss bar and the progress
// with the rank frame by frame.
#include <cmath>
#include <string>

#include "data/config/BossTemplate.h"
#include "engine/tween/Tweens.h"
#include "framework/UGUIAtlas.h"
#include "hud/LevelPathBar.h"
#include "tests/game/hud/LevelInfoFixture.h"
#include "world/Boss.h"
#include "world/GameWorldMap.h"

namespace {

using Mode = GameScene::SceneMode;

// One row of the mode table. The test compares each of the five view names with preRun and
// running, so a row can name one view at most, and "" matches none of them: all five must then be
// hidden. The last three fields are the exact texts expected on the bar.
struct ViewCase {
    const char* name;
    Mode mode;
    LevelType type;
    const char* preRun;   // the one view shown before the run ("" none)
    const char* running;  // the one view shown after Play
    const char* levelIndex;
    const char* description;
    const char* bossTitle;
};

class LevelInfoViews : public LevelInfoFixture, public ::testing::WithParamInterface<ViewCase> {};
class LevelInfoTest : public LevelInfoFixture {};

TEST_P(LevelInfoViews, ShowsTheModesPreRunViewThenItsRunningView) {
    const ViewCase& c = GetParam();
    // The last argument is a zero-based level number: 11 here is what the NormalLevel row expects
    // as "12", just as 20 becomes "Level 21" in the level path test.
    UseTheme({LevelType::normal, LevelType::bonus, LevelType::boss}, 1, 11);
    ChallengeManager::instance().Start();
    // The challenge index is zero-based as well, so 4 shows as "5" in the OneLife row. It differs
    // from the theme's 12, so a bar that reads the wrong source fails.
    ChallengeManager::instance().SetLevelIndex(4);
    Bar(c.type, c.mode);
    const char* views[] = {"launchNode", "challengeNode", "inGameNode", "bossNode", "newyearBeastNode"};
    // Going through all the views, not just the expected one, also catches a view that was left on
    // beside the right one.
    for (const char* v : views)
        EXPECT_EQ(ChildActive(v), std::string(v) == c.preRun) << "before the run: " << v;
    EXPECT_EQ(Text("levelIndex"), c.levelIndex);
    EXPECT_EQ(Text("description"), c.description);
    info_->Play();
    for (const char* v : views) EXPECT_EQ(ChildActive(v), std::string(v) == c.running) << "running: " << v;
    // Rows with an empty bossTitle skip this check, so "" here means "not compared". For
    // levelIndex and description, "" means the text must really be empty.
    if (*c.bossTitle) {
        EXPECT_EQ(Text("bossTitle"), c.bossTitle);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LevelInfoViews,
    ::testing::Values(
        ViewCase{"NormalLevel", Mode::normal, LevelType::normal, "launchNode", "inGameNode", "12", "", ""},
        ViewCase{"BonusLevel", Mode::normal, LevelType::bonus, "launchNode", "inGameNode", "", "Bonus Level",
                 ""},
        ViewCase{"BossLevel", Mode::normal, LevelType::boss, "launchNode", "bossNode", "", "", "BOSS"},
        ViewCase{"OneLife", Mode::challenge, LevelType::normal, "challengeNode", "inGameNode", "5", "", ""},
        ViewCase{"StarWar", Mode::newyear, LevelType::boss, "newyearBeastNode", "bossNode", "", "",
                 "STAR BEAST"},
        ViewCase{"ChallengeBoss", Mode::challenge_boss, LevelType::boss, "", "bossNode", "", "", "BOSS"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelInfoTest, TheOneLifeViewCountsTheTriesLeft) {
    ChallengeManager::instance().Start();
    ChallengeManager::instance().SetRemainingTimes(2);
    Bar(LevelType::normal, Mode::challenge);
    EXPECT_EQ(Text("challengeTimes"), "Lives: 2");
}

TEST_F(LevelInfoTest, TheKeyedTextsOfTheHiddenViewsAreFilledToo) {
    // Play is not called, so the text has to be filled while the bar is set up, not when it
    // switches to a running view.
    Bar(LevelType::boss, Mode::newyear);
    EXPECT_EQ(Text("@29008"), "STAR BEAST");
}

TEST_F(LevelInfoTest, ABonusLevelTurnsTheStartPinkAndShowsTheDiamond) {
    UseTheme({LevelType::bonus}, 0, 3);
    Bar(LevelType::bonus, Mode::normal);
    engine::GameObject* start = Child("start");
    ASSERT_NE(start, nullptr);
    auto* bg = OrukUtils::FindComponent<engine::Image>(start, "bg");
    ASSERT_NE(bg, nullptr);
    // Colours are written as 8-bit values over 255. One step is about 0.0039, so the tolerance of
    // 0.0001 rejects even the neighbouring value.
    EXPECT_NEAR(bg->color.r, 253 / 255.0f, 1e-4f);
    EXPECT_NEAR(bg->color.g, 104 / 255.0f, 1e-4f);
    EXPECT_TRUE(OrukUtils::FindGameObjectByNameInAllChildren(start, "diamond")->activeSelf());
    EXPECT_NEAR(info_->ChildImage("gameProgress")->color.r, 238 / 255.0f, 1e-4f);
}

// ---- the level path ---------------------------------------------------------------------

TEST_F(LevelInfoTest, TheLevelPathHasANodePerLevelColouredAndTagged) {
    // Five levels with the boss at index 3, which is also the current index passed to UseTheme.
    // The bonus at index 1 gives a second tagged node that is not current, which the swing check
    // at the end needs.
    const std::vector<LevelType> types = {LevelType::normal, LevelType::bonus, LevelType::normal,
                                          LevelType::boss, LevelType::normal};
    UseTheme(types, 3, 20);
    Bar(LevelType::boss, Mode::normal);
    EXPECT_EQ(Text("level"), "Level 21");
    EXPECT_FLOAT_EQ(RectOf("levelInfoBg")->sizeDelta().x, 420);
    EXPECT_EQ(info_->ChildImage("currentThemeIcon")->sprite, UGUIAtlas::GetSprite("theme_icon_03"));
    EXPECT_EQ(info_->ChildImage("nextThemeIcon")->sprite, UGUIAtlas::GetSprite("theme_icon_04"));
    engine::GameObject* nodes = Child("levelNodes");
    engine::GameObject* templ = Child("levelNode");
    ASSERT_NE(nodes, nullptr);
    ASSERT_NE(templ, nullptr);
    EXPECT_FALSE(templ->activeSelf()) << "the template is hidden";
    // Read from the template, so the height checks below hold for whatever size the layout gives
    // it.
    const engine::Vector2 baseSize = static_cast<engine::RectTransform*>(templ->transform())->sizeDelta();
    Steps(1);  // destroyed tags are gone
    std::vector<engine::GameObject*> copies;
    // The template sits among its own copies and has to be left out. The copies are then matched
    // to types by position, so the children must stand in level order.
    for (engine::Transform* t : nodes->transform()->children())
        if (t->gameObject() != templ) copies.push_back(t->gameObject());
    ASSERT_EQ(copies.size(), types.size());
    for (size_t i = 0; i < copies.size(); ++i) {
        const int n = static_cast<int>(i);
        SCOPED_TRACE("node " + std::to_string(i));
        EXPECT_TRUE(copies[i]->activeSelf());
        // The expected place and colour come from LevelPathBar itself. This checks that each node
        // gets the values for its own index and for current index 3, not that the formulas are
        // right.
        EXPECT_FLOAT_EQ(copies[i]->transform()->localPosition().x, LevelPathBar::NodeX(n, 5));
        const engine::Color want = LevelPathBar::NodeColor(n, 3);
        EXPECT_FLOAT_EQ(copies[i]->GetComponent<engine::Image>()->color.g, want.g);
        EXPECT_FLOAT_EQ(copies[i]->GetComponent<engine::Image>()->color.b, want.b);
        const bool tagged = LevelPathBar::KeepsTag(types[i]);
        engine::GameObject* tag = OrukUtils::FindGameObjectByName(copies[i], "tag");
        EXPECT_EQ(tag != nullptr, tagged);
        const float height = static_cast<engine::RectTransform*>(copies[i]->transform())->sizeDelta().y;
        // A node that keeps its tag is 12 units taller than the template; the others keep the
        // template's height.
        EXPECT_FLOAT_EQ(height, baseSize.y + (tagged ? 12.0f : 0.0f));
        // The tag's sprite when the atlas has it (else the layout's stays).
        const auto sprite = UGUIAtlas::GetSprite(LevelPathBar::TagSprite(types[i]));
        if (tagged && sprite) {
            EXPECT_EQ(tag->GetComponent<engine::Image>()->sprite, sprite);
        }
    }
    // Only the current level's tag swings.
    Run(0.3f);
    // Euler angles may come back in the range 0 to 360, so a small swing to the other side can
    // read as 359. The remainder by 360 folds that to -1, which lets the checks below compare
    // sizes around zero. The tag must exist, so pass only the index of a tagged node.
    const auto angle = [&](size_t i) {
        return OrukUtils::FindGameObjectByName(copies[i], "tag")->transform()->localEulerAngles().z;
    };
    EXPECT_GT(std::abs(std::remainder(angle(3), 360.0f)), 0.5f);
    EXPECT_NEAR(std::remainder(angle(1), 360.0f), 0.0f, 1e-3f);
}

// ---- the running views ----------------------------------------------------------------------

class BossBarTest : public LevelInfoFixture {
protected:
    // Makes a boss whose bar fraction is HP over the row's maxHP, for example 750 / 1000 = 0.75.
    // The pointer is kept in boss_ so that a test can change the HP between frames.
    Boss* MakeBoss(int maxHP, int hp) {
        auto row = std::make_shared<BossTemplate>();
        row->maxHP = maxHP;
        boss_ = engine::GameObject::Create("boss")->AddComponent<Boss>();
        boss_->templateRow = row;
        boss_->HP = hp;
        return boss_;
    }
    float Width() const { return info_->bossHPMaskRectTrans->rect().width; }
    // padding.z is the mask's right side, so this is the part cut off the bar: 750 of 1000 HP
    // gives an inset of a quarter of the width.
    float RightInset() const { return info_->bossHPMask->padding.z; }
    bool Jolting() const { return engine::tween::IsTweening(Child("bossHpBG")->transform()); }
    Boss* boss_ = nullptr;
};

TEST_F(BossBarTest, TheBarFollowsTheBossHPAndJoltsOnlyWhenItChanges) {
    Bar(LevelType::boss, Mode::normal);
    info_->Play();
    ASSERT_TRUE(info_->bossHPMask);
    ASSERT_TRUE(info_->bossHPMark);
    // The checks below are multiples of the width, so with a width of zero they would hold without
    // the bar doing anything.
    ASSERT_GT(Width(), 100);
    info_->boss = MakeBoss(1000, 750);
    Steps(1);
    EXPECT_NEAR(RightInset(), 0.25f * Width(), 1e-3f);
    EXPECT_NEAR(info_->bossHPMark->anchoredPosition().x, 0.75f * Width(), 1e-3f);
    EXPECT_TRUE(Jolting()) << "the first frame with a boss always updates";
    // Long enough for the first jolt to end. A bar that restarted the jolt on each frame would
    // still be tweening here.
    Run(1.1f);
    EXPECT_FALSE(Jolting()) << "unchanged HP: no new jolt";
    boss_->HP = 200;
    Steps(1);
    EXPECT_NEAR(RightInset(), 0.8f * Width(), 1e-3f);
    EXPECT_TRUE(Jolting());
    // Destroyed at once rather than at the end of the frame, so the very next step meets a bar
    // whose boss is gone. boss_ must not be used after this.
    engine::Object::DestroyImmediate(boss_->gameObject());
    Steps(1);
    EXPECT_FLOAT_EQ(info_->bossHPMask->padding.y, Width()) << "no boss: no fill";
}

class ProgressTest : public LevelInfoFixture {};

TEST_F(ProgressTest, TheFillAndMarkerFollowTheTrackAndTheRankTextTheRank) {
    UseTheme({LevelType::normal}, 0, 0);
    Bar(LevelType::normal, Mode::normal);
    info_->Play();
    auto* map = engine::GameObject::Create("GameWorldMap")->AddComponent<GameWorldMap>();
    // The host and the map are set by hand after Play. The bar reads rank and progress from them
    // on each step, so changing either one shows after the next Steps call.
    info_->host = Host();
    info_->gameWorldMap = map;
    // The rank counts from zero: 3 reads "4th", and 0 further down reads "1st".
    host_->rank = 3;
    map->gameProgress = 0.4f;
    Steps(1);
    engine::Image* fill = info_->ChildImage("gameProgress");
    EXPECT_NEAR(fill->fillAmount, 0.4f, 1e-5f);
    EXPECT_NEAR(info_->gameProgressMark->anchoredPosition().x, 0.4f * RectOf("gameProgress")->rect().width,
                1e-3f);
    EXPECT_EQ(Text("description"), "4th");
    host_->rank = 0;
    map->gameProgress = 0.9f;
    Steps(1);
    EXPECT_EQ(Text("description"), "1st");
    EXPECT_NEAR(fill->fillAmount, 0.9f, 1e-5f);
    // With no map there is no progress to read; the fill must hold its last value of 0.9 rather
    // than drop to zero.
    info_->gameWorldMap = nullptr;
    Steps(1);
    EXPECT_NEAR(fill->fillAmount, 0.9f, 1e-5f) << "without the map the bar stays";
}

TEST_F(ProgressTest, ABonusLevelKeepsItsDescriptionWhateverTheRank) {
    UseTheme({LevelType::bonus}, 0, 0);
    Bar(LevelType::bonus, Mode::normal);
    info_->Play();
    info_->host = Host();
    // A rank of 2 would read "3rd" on a normal level. The description is shared by both uses, so
    // the bonus text has to survive the per-frame rank update.
    host_->rank = 2;
    Steps(2);
    EXPECT_EQ(Text("description"), "Bonus Level");
}

TEST_F(ProgressTest, ShowAndHideSwitchTheWholeBarAtOnce) {
    Bar(LevelType::normal, Mode::normal);
    auto* group = info_->GetComponent<engine::CanvasGroup>();
    // No frame is stepped between the calls and the checks, so a fade would fail here: alpha and
    // the input flags must change inside Hide and Show.
    info_->Hide();
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    info_->Show();
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);
}

}  // namespace

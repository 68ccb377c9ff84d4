/*
 * Tests which item the garage scenes open on, how a shown item becomes the selected one, and how
 * the trial panels and shop boxes report that they are done. Each test calls Start before it reads
 * ShopManager, then creates the scene or panel and drives it through its public methods or its
 * close button. The scenes receive an item through static slots, which outlive a single scene
 * object and so must be emptied by whoever opens.
 */
#include <string>

#include "data/state/GameManager.h"
#include "garage/MotorTrialPanel.h"
#include "garage/MotorcycleScene.h"
#include "garage/WeaponScene.h"
#include "garage/WeaponTrialPanel.h"
#include "tests/game/data/state/StateFixture.h"

namespace {

class GarageTest : public StateFixture {};

// Which item a garage opens on, and that any opening clears the hand-over.
struct OpeningCase {
    const char* name;
    int handedOver;  // index in the shop's list, -1 for none
    int expected;
};

class GarageOpeningTest : public GarageTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(GarageOpeningTest, OpensOnTheHandedOverItemElseTheSelectedOne) {
    Start();
    auto& shop = ShopManager::Instance();
    // With -1 the slots are left alone and the scenes fall back to the selected item. Otherwise
    // the same index picks an entry from both lists, so one expected value serves both scenes.
    if (GetParam().handedOver >= 0) {
        MotorcycleScene::selected() = shop.motorcycles[static_cast<size_t>(GetParam().handedOver)];
        WeaponScene::selected() = shop.weapons[static_cast<size_t>(GetParam().handedOver)];
    }
    auto* motor = engine::GameObject::Create("MotorcycleScene")->AddComponent<MotorcycleScene>();
    auto* weapon = engine::GameObject::Create("WeaponScene")->AddComponent<WeaponScene>();
    // No engine step comes before these checks, so the scenes have to choose their item while the
    // component is being added.
    EXPECT_EQ(motor->selectIndex(), GetParam().expected);
    EXPECT_EQ(weapon->selectIndex(), GetParam().expected);
    // A slot left filled would make every later opening show the old hand-over instead of the
    // selected item.
    EXPECT_EQ(MotorcycleScene::selected(), nullptr);
    EXPECT_EQ(WeaponScene::selected(), nullptr);
    EXPECT_EQ(MotorcycleScene::lastEnterDays(), GameManager::nowDay());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("weaponscene_lastenterdays"), GameManager::nowDay());
    // The next opening without a hand-over shows the selected item again.
    auto* next = engine::GameObject::Create("MotorcycleScene")->AddComponent<MotorcycleScene>();
    // Compared with the shop's own selection and not with the case's expected index, because a
    // handed-over item is only shown and need not be the selected one.
    EXPECT_EQ(next->selectIndex(), shop.selectedMotorcycle()->index);
}

INSTANTIATE_TEST_SUITE_P(Cases, GarageOpeningTest,
                         ::testing::Values(OpeningCase{"FromTheBottomBar", -1, 0},
                                           OpeningCase{"AfterATrialRun", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GarageTest, SelectIndexTakesOnlyIndicesOfTheListAndPlaySelects) {
    Start();
    auto* scene = engine::GameObject::Create("WeaponScene")->AddComponent<WeaponScene>();
    // Four entries make 3 the last valid index and 4 the first one past the end, which the two
    // halves of this test rely on.
    ASSERT_EQ(scene->count(), 4);
    for (int bad : {-1, 4, 100}) {
        scene->SetSelectIndex(bad);
        // A rejected index leaves the current one in place; it is neither clamped to the last
        // entry nor wrapped around.
        EXPECT_EQ(scene->selectIndex(), 0) << bad;
    }
    scene->SetSelectIndex(3);
    EXPECT_EQ(scene->shown()->key, "w3");
    // SetSelectIndex changes the item on show, and OnClickPlay then makes that item the shop's
    // selection.
    scene->OnClickPlay();
    EXPECT_EQ(ShopManager::Instance().selectedWeapon()->key, "w3");
}

// The trial panel's states and what its completion reports.
struct TrialCase {
    const char* name;
    TrialPanel::State state;
    // Passed to Completed and expected to reach the onCallback listeners unchanged.
    bool isClose;
    bool destroyed;
};

class TrialPanelTest : public GarageTest, public ::testing::WithParamInterface<TrialCase> {};

TEST_P(TrialPanelTest, ReportsTheChoiceAndStaysOnlyInTheGetState) {
    Start();
    TrialPanel* panel = MotorTrialPanel::Create(nullptr);
    ASSERT_NE(panel, nullptr);
    panel->SetShopData(ShopManager::Instance().motorcycles[1]);
    panel->SetState(GetParam().state);
    std::vector<bool> reported;
    panel->onCallback.Add([&](bool isClose) { reported.push_back(isClose); });
    // This reference turns false once the object is destroyed, so the end of the test can ask
    // about the panel without touching the raw pointer.
    engine::Ref<engine::GameObject> go(panel->gameObject());
    panel->Completed(GetParam().isClose);
    // Comparing the whole list also proves that the listener ran exactly once.
    EXPECT_EQ(reported, std::vector<bool>{GetParam().isClose});
    // One step lets a requested destroy take effect before the reference is tested.
    engine_->Step();
    EXPECT_EQ(!go, GetParam().destroyed);
}

// The state alone decides whether the panel survives: both trial cases destroy it and both get
// cases keep it, whether the choice was to take or to close.
INSTANTIATE_TEST_SUITE_P(Cases, TrialPanelTest,
                         ::testing::Values(TrialCase{"FreeTrialTaken", TrialPanel::State::trial, false, true},
                                           TrialCase{"AdTrialClosed", TrialPanel::State::trialAds, true, true},
                                           TrialCase{"GetTaken", TrialPanel::State::get, false, false},
                                           TrialCase{"GetClosed", TrialPanel::State::get, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GarageTest, TrialStatesMarkTheirGuidesAndTagTheAdByKind) {
    Start();
    // The flag has to be set at the start, or the check after the get state would pass without any
    // change having happened.
    ASSERT_TRUE(GameManager::guideFirstTrialGet());
    TrialPanel* motor = MotorTrialPanel::Create(nullptr);
    motor->SetShopData(ShopManager::Instance().motorcycles[1]);
    motor->SetState(TrialPanel::State::trial);
    EXPECT_FALSE(GameManager::guide(GameManager::eTrackGuideType::trialstick));
    motor->SetState(TrialPanel::State::get);
    EXPECT_FALSE(GameManager::guideFirstTrialGet());
    EXPECT_EQ(motor->adsTag(), static_cast<int>(GameManager::eAdsTag::reward_trial_motor));
    TrialPanel* weapon = WeaponTrialPanel::Create(nullptr);
    weapon->SetShopData(ShopManager::Instance().weapons[1]);
    EXPECT_EQ(weapon->adsTag(), static_cast<int>(GameManager::eAdsTag::reward_trial_weapon));
    bool reported = false;
    weapon->onCallback.Add([&](bool) { reported = true; });
    // A failed ad reports nothing, so the panel can still be used; the watched ad on the same
    // panel then reports.
    weapon->OnAdsOutcome(false);
    EXPECT_FALSE(reported);
    weapon->OnAdsOutcome(true);
    EXPECT_TRUE(reported);
}

}  // namespace

#include "engine/scene/Engine.h"
#include "engine/ui/UiRegistration.h"
#include "framework/CustomButton.h"
#include "framework/FrameworkComponents.h"
#include "garage/MotorChangeBox.h"
#include "garage/MysticShopPanel.h"

namespace {

TEST_F(GarageTest, BoxesCloseByTheirCloseButtonSoTheHomePageComesBack) {
    engine::RegisterUiComponents();  // the boxes' layouts
    RegisterFrameworkComponents();
    Start();
    int closed = 0;
    MotorChangeBox::Create(ShopManager::Instance().motorcycles[1], nullptr, [&] { ++closed; });
    MysticShopPanel::Create(nullptr, [&] { ++closed; }, nullptr, nullptr);
    // Several steps give both boxes time to come up, and show that neither reports a close by
    // itself.
    for (int i = 0; i < 5; ++i) engine_->Step();
    EXPECT_EQ(closed, 0);  // both are up
    // The list type is spelled out because the two pointers have different types and need their
    // common base. Both boxes are looked up before the first one is closed.
    for (engine::MonoBehaviour* box : std::initializer_list<engine::MonoBehaviour*>{
             engine::FindObjectOfType<MotorChangeBox>(), engine::FindObjectOfType<MysticShopPanel>()}) {
        ASSERT_NE(box, nullptr);
        auto* close = OrukUtils::FindComponent<CustomButton>(box->gameObject(), "close");
        ASSERT_NE(close, nullptr);
        close->onClick.Invoke();
    }
    EXPECT_EQ(closed, 2);
    // Closing the box must not hand over the item it offered.
    EXPECT_FALSE(ShopManager::Instance().motorcycles[1]->getted);
}
}  // namespace

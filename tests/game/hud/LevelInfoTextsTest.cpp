// The floating combat texts of the level info bar: which text, colour and
// place each call gives, their rise, fade and life on unscaled time, the
// reuse of finished copies, the calls that show nothing, the AI rider's HP
// drain from the HP before the hit, and the vehicle info box.
#include <functional>
#include <string>

#include "data/config/MotorcycleAttributeTemplate.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "framework/ArabicFixer.h"
#include "framework/GameText.h"
#include "hud/AIHPBar.h"
#include "hud/CanvasPoint.h"
#include "hud/FloatingCombatText.h"
#include "tests/game/hud/LevelInfoFixture.h"
#include "world/Boss.h"
#include "world/MapUnitVehicle.h"
#include "world/MotorcycleAI.h"
#include "world/WorldComponents.h"

namespace {

// Sets a scene with a host, an AI rider, a boss and a vehicle at separate places, with the bar
// already running. The accessors are public because the lambdas in the case table receive the
// fixture from outside and cannot reach its protected members.
class LevelInfoTexts : public LevelInfoFixture {
public:
    GameWorldLevelInfo* info() { return info_; }
    MotorcycleAI* ai() { return ai_; }
    MotorcycleHost* host() { return host_; }
    Driver* rider() { return rider_; }
    Boss* boss() { return boss_; }
    MapUnitVehicle* vehicle() { return vehicle_; }

protected:
    void SetUp() override {
        LevelInfoFixture::SetUp();
        Bar(LevelType::normal, GameScene::SceneMode::challenge_boss);
        info_->Play();
        info_->host = Host({0, 1.2f, 6});
        // The damage shown by ShowAttackAI and ShowAttackVehicle comes from the attacking rider,
        // not from an argument; this is the "120" in the case table.
        rider_->lastATK = 120;
        ai_ = MakeAI({1.5f, 1.1f, 12});
        auto* bossGo = engine::GameObject::Create("boss");
        boss_ = bossGo->AddComponent<Boss>();
        // The two boss points lie apart, at (-1, 2.5, 25) and (0.5, 1.5, 24), so a text placed
        // over one of them cannot pass for the other.
        auto* fly = engine::GameObject::Create("flyTextTarget", bossGo->transform());
        fly->transform()->SetPosition({-1, 2.5f, 25});
        boss_->flyTextTarget = fly->transform();
        auto* aim = engine::GameObject::Create("attackTarget", bossGo->transform());
        aim->transform()->SetPosition({0.5f, 1.5f, 24});
        boss_->attackTarget = aim->transform();
        vehicle_ = MakeVehicle({-2, 0, 15}, 300);
        // Taken before any text is shown, as the reference for the cases that keep the template's
        // colour.
        templateColor_ = info_->ChildText("aiFlyNumber")->color;
    }

    // Builds a rider with 880 of 1000 HP, so its bar fraction starts at 0.88. The spine bone is
    // needed because the texts over a rider are placed from it.
    MotorcycleAI* MakeAI(engine::Vector3 spine) {
        auto* go = engine::GameObject::Create("ai");
        auto* ai = go->AddComponent<MotorcycleAI>();
        auto row = std::make_shared<MotorcycleAttributeTemplate>();
        row->maxHP = 1000;
        ai->set_attribute(row);
        ai->HP = 880;
        auto* riderGo = engine::GameObject::Create("ai rider", go->transform());
        auto* rider = riderGo->AddComponent<Driver>();
        auto* bone = engine::GameObject::Create("Bip001 Spine", riderGo->transform());
        bone->transform()->SetPosition(spine);
        rider->mBip001Spine = bone->transform();
        ai->set_driver(rider);
        return ai;
    }

    MapUnitVehicle* MakeVehicle(engine::Vector3 at, int hp) {
        auto* go = engine::GameObject::Create("car");
        go->transform()->SetPosition(at);
        // AddComponent on an active object wakes the component at once, before its HP is set.
        // Keeping the object inactive delays the waking until SetActive(true), when the vehicle
        // can take the given HP as its maximum. VehicleBoxTest relies on HPMax being 300.
        go->SetActive(false);
        auto* car = go->AddComponent<MapUnitVehicle>();
        car->HP = hp;
        car->boxCastCenterPos = {0, 0.8f, 0};
        go->SetActive(true);  // wakes with its maximum
        return car;
    }

    // The copies of the text template under the bar's parent.
    std::vector<engine::Text*> Copies() const {
        // Only direct children of the bar's parent are looked at, and finished copies still count
        // because inactive children are included. That lets the reuse test tell a recycled copy
        // from a new one.
        std::vector<engine::Text*> out;
        for (engine::Transform* t : top_->transform()->children())
            if (t->gameObject()->name == "aiFlyNumber(Clone)" || t->gameObject()->name == "aiFlyNumber")
                if (auto* text = t->gameObject()->GetComponent<engine::Text>()) out.push_back(text);
        return out;
    }
    // Takes the last sibling as the newest text. This holds for reused copies too only if the
    // latest one shown also stands last, which the reuse test depends on.
    engine::Text* Newest() const {
        auto copies = Copies();
        return copies.empty() ? nullptr : copies.back();
    }

    MotorcycleAI* ai_ = nullptr;
    Boss* boss_ = nullptr;
    MapUnitVehicle* vehicle_ = nullptr;
    engine::Color templateColor_;
};

// One call and what it must show. The color field is ignored when templateColour is true. The fade
// and lifetime are in seconds; the fade is expected to begin at 0.85 s, so a fade of 0.35 ends at
// 1.2 s, well before a lifetime of 2 s.
struct TextCase {
    const char* name;
    std::function<void(LevelInfoTexts&)> call;
    std::string text;
    bool templateColour;
    engine::Color color;
    std::function<engine::Vector3(LevelInfoTexts&)> anchor;  // with its lift
    float fade;
    float lifetime;
};

class LevelInfoTextCases : public LevelInfoTexts, public ::testing::WithParamInterface<TextCase> {};

// Takes the base type, so one helper serves both the AI rider and the host.
engine::Vector3 SpineOf(const Motorcycle* m) { return m->driver()->mBip001Spine->position(); }

TEST_P(LevelInfoTextCases, ShowsItsTextOverItsAnchorThenRisesFadesAndGoes) {
    const TextCase& c = GetParam();
    // With scaled time, a run of 2.05 s would count as only about 0.31 s and no text would have
    // ended by the last checks.
    engine::Time::SetTimeScale(0.15f);  // bullet time: the texts keep their speed
    c.call(*this);
    ASSERT_EQ(info_->textPool().live(), 1);
    engine::Text* text = Newest();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_EQ(text->text, c.text);
    const engine::Color want = c.templateColour ? templateColor_ : c.color;
    EXPECT_NEAR(text->color.r, want.r, 1e-4f);
    EXPECT_NEAR(text->color.g, want.g, 1e-4f);
    EXPECT_NEAR(text->color.b, want.b, 1e-4f);
    EXPECT_NEAR(text->color.a, want.a, 1e-4f);
    // The expected place is worked out from the world anchor by the same projection and depth as
    // the text. The result may be empty, so it is checked before it is read.
    const auto at = CanvasPoint::Of(c.anchor(*this), FloatingCombatText::kDepth);
    ASSERT_TRUE(at);
    EXPECT_NEAR(text->transform()->position().x, at->x, 0.01f);
    EXPECT_NEAR(text->transform()->position().y, at->y, 0.01f);
    // Stored before time runs, since the rise is measured from here in local units.
    const float startY = text->transform()->localPosition().y;
    Run(0.8f);
    EXPECT_NEAR(text->color.a, want.a, 1e-4f) << "no fade before 0.85 s";
    float t = 0.8f;
    // The vehicle's text lives 1.0 s and would already be gone at the 1.05 s mark, so it skips the
    // rise and fade checks. For the others the time reached is 1.05 s plus the fade, 0.2 s after
    // the fade has ended.
    if (c.lifetime > 1.1f) {
        Run(0.25f);
        EXPECT_NEAR(text->transform()->localPosition().y, startY + 20.0f, 0.01f) << "risen by 20 in a second";
        Run(c.fade);
        EXPECT_FLOAT_EQ(text->color.a, 0.0f) << "faded out";
        t += 0.25f + c.fade;
    }
    // Brings the clock to 0.05 s before the end. With a lifetime of 2.0 and a fade of 0.35, t is
    // 1.4, so this runs 0.55 s to 1.95; the 0.1 s after it crosses the end at 2.05.
    Run(c.lifetime - 0.05f - t);
    EXPECT_TRUE(text->gameObject()->activeSelf()) << "still alive just before its lifetime";
    Run(0.1f);
    EXPECT_FALSE(text->gameObject()->activeSelf());
    EXPECT_EQ(info_->textPool().live(), 0);
    // The finished copy is switched off and kept for reuse, not destroyed, which is also why the
    // text pointer can still be read here.
    EXPECT_EQ(info_->textPool().pooled(), 1);
}

const engine::Color kRed(1, 0, 0, 1);
const engine::Color kPurple(180 / 255.0f, 0, 1, 1);
// Starts below full opacity, at 200 / 255 or about 0.78. The test therefore compares the alpha
// with the case's own value instead of 1.
const engine::Color kPink(248 / 255.0f, 0, 1, 200 / 255.0f);

// The rows fall into three timings: template-coloured hits on a rider or boss fade in 0.2 s and
// live 1.5 s, coloured texts take 0.35 s and 2 s, and the vehicle's text 0.15 s and 1 s. Anchors
// are lifted by 1, or by 2 over the vehicle.
INSTANTIATE_TEST_SUITE_P(
    Calls, LevelInfoTextCases,
    ::testing::Values(
        TextCase{"AttackOnRider",
                 [](auto& t) { t.info()->ShowAttackAI(t.ai()); },
                 "120",
                 true,
                 {},
                 [](auto& t) { return SpineOf(t.ai()) + engine::Vector3(0, 1, 0); },
                 0.2f,
                 1.5f},
        TextCase{"CriticalRevengeOnRider",
                 [](auto& t) {
                     // Both flags are set inside the call, just before the text is made, because
                     // showing the text uses them up. Together they give the joined prefix and
                     // purple.
                     t.rider()->lastAttckIsCritical = true;
                     t.rider()->lastAttackIsRevenge = true;
                     t.info()->ShowAttackAI(t.ai());
                 },
                 "Critical Revenge 120", false, kPurple,
                 [](auto& t) { return SpineOf(t.ai()) + engine::Vector3(0, 1, 0); }, 0.35f, 2.0f},
        TextCase{"RocketOnBoss", [](auto& t) { t.info()->ShowAttackBoss(t.boss(), 800, true); }, "800", false,
                 kRed, [](auto& t) { return t.boss()->flyTextTarget->position() + engine::Vector3(0, 1, 0); },
                 0.35f, 2.0f},
        TextCase{"PlainHitOnBoss",
                 [](auto& t) { t.info()->ShowAttackBoss(t.boss(), 55, false); },
                 "55",
                 true,
                 {},
                 [](auto& t) { return t.boss()->flyTextTarget->position() + engine::Vector3(0, 1, 0); },
                 0.2f,
                 1.5f},
        TextCase{"LifeSteal", [](auto& t) { t.info()->ShowAbsorbHP(t.host(), 12); }, "Life Steal 12", false,
                 kRed, [](auto& t) { return SpineOf(t.host()) + engine::Vector3(0, 1, 0); }, 0.35f, 2.0f},
        TextCase{"ReboundOnRider", [](auto& t) { t.info()->ShowReboundHP(t.ai(), 33); }, "Rebound 33", false,
                 kPink, [](auto& t) { return SpineOf(t.ai()) + engine::Vector3(0, 1, 0); }, 0.35f, 2.0f},
        TextCase{"ReboundOnBoss", [](auto& t) { t.info()->ShowReboundHP(t.boss(), 40); }, "Rebound 40", false,
                 kPink, [](auto& t) { return t.boss()->GetGunAttackPosition() + engine::Vector3(0, 1, 0); },
                 0.35f, 2.0f},
        TextCase{"AttackOnVehicle",
                 [](auto& t) { t.info()->ShowAttackVehicle(t.vehicle()); },
                 "120",
                 true,
                 {},
                 [](auto& t) { return t.vehicle()->GetGunAttackPosition() + engine::Vector3(0, 2, 0); },
                 0.15f,
                 1.0f},
        TextCase{"Miss", [](auto& t) { t.info()->ShowMiss(t.ai()); }, "Miss", false,
                 engine::Color(0, 1, 0, 1),
                 [](auto& t) { return SpineOf(t.ai()) + engine::Vector3(0, 1, 0); }, 0.35f, 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelInfoTexts, FinishedTextsAreReusedWithTheirLookReset) {
    rider_->lastAttckIsCritical = true;
    info_->ShowAttackAI(ai_);  // red
    info_->ShowMiss(ai_);
    info_->ShowAbsorbHP(host_, 5);
    EXPECT_EQ(Copies().size(), 3u);
    EXPECT_EQ(info_->textPool().live(), 3);
    // Outlasts the longest lifetime of 2 s, so all three copies are back in the pool before the
    // next calls.
    Run(2.1f);
    EXPECT_EQ(info_->textPool().pooled(), 3);
    info_->ShowAttackAI(ai_);  // plain: the template's colour again
    info_->ShowAttackBoss(boss_, 9, false);
    EXPECT_EQ(Copies().size(), 3u) << "no new copies while finished ones wait";
    EXPECT_EQ(info_->textPool().live(), 2);
    EXPECT_EQ(info_->textPool().pooled(), 1);
    engine::Text* last = Newest();
    EXPECT_EQ(last->text, "9");
    EXPECT_FLOAT_EQ(last->color.r, templateColor_.r);
    EXPECT_FLOAT_EQ(last->color.g, templateColor_.g);
    EXPECT_FLOAT_EQ(last->color.a, templateColor_.a) << "a reused text is opaque again";
    // This counts the texts shown so far, 3 and then 2, and does not fall when one ends; live()
    // gives the current number.
    EXPECT_EQ(info_->floatingTexts(), 5);
}

TEST_F(LevelInfoTexts, CallsWithoutAHostOrAnAttackShowNothing) {
    // No damage means no text, even with a host present.
    rider_->lastATK = 0;
    info_->ShowAttackAI(ai_);
    info_->ShowAttackVehicle(vehicle_);
    // The damage is restored before the host is taken away, so that the missing host alone
    // accounts for the silence of the next three calls.
    rider_->lastATK = 50;
    info_->host = nullptr;
    info_->ShowAttackAI(ai_);
    info_->ShowAttackBoss(boss_, 10, true);
    info_->ShowAttackVehicle(vehicle_);
    EXPECT_EQ(info_->floatingTexts(), 0);
    EXPECT_TRUE(Copies().empty());
    info_->ShowMiss(ai_);  // needs no host
    EXPECT_EQ(info_->floatingTexts(), 1);
}

TEST_F(LevelInfoTexts, TheAttackersFlagsAreReadOncePerText) {
    rider_->lastAttckIsCritical = true;
    // Showing the text clears the critical flag on the rider. Without that, the second text would
    // carry the prefix again instead of a plain "120".
    info_->ShowAttackAI(ai_);
    EXPECT_FALSE(rider_->lastAttckIsCritical);
    info_->ShowAttackAI(ai_);
    EXPECT_EQ(Newest()->text, "120");
}

// Right-to-left prefixes are shaped together with their numbers, so the
// number stays on the reading side and the prefix keeps its space.
class LevelInfoTextsArabic : public LevelInfoTexts {
protected:
    std::string Language() const override { return "Arabic"; }
};

TEST_F(LevelInfoTextsArabic, APrefixIsShapedWithItsNumber) {
    info_->ShowReboundHP(ai_, 33);
    const std::string raw = GameText::Raw("@1020");
    // If the prefix had no right-to-left letters, shaping would not change it and the comparison
    // below would prove nothing.
    ASSERT_TRUE(ArabicFixer::HasRightToLeft(raw));
    EXPECT_EQ(Newest()->text, ArabicFixer::Fix(raw + "33"));
    EXPECT_NE(Newest()->text, GameText::Get("@1020") + "33")
        << "not the shaped prefix with the number stuck on";
}

// ---- the AI rider's HP bar ----------------------------------------------------------------

class LevelInfoDrain : public LevelInfoTexts {
protected:
    // The base scene comes first because ai_ is needed at the end. The world components must be
    // registered before the prefab is loaded, or the copy would have no AIHPBar to find. After
    // this, ai_ owns a real bar that ShowAttackAI can drain.
    void SetUp() override {
        LevelInfoTexts::SetUp();
        RegisterWorldComponents();  // the bar's template carries its component
        engine::Ref<engine::GameObject> prefab = engine::Resources::LoadPrefab("UI/Prefabs/GameScene/HPBar");
        ASSERT_TRUE(prefab);
        bar_ = engine::Instantiate(prefab.get())->GetComponent<AIHPBar>();
        ASSERT_NE(bar_, nullptr);
        ai_->hpBar = bar_;
    }
    AIHPBar* bar_ = nullptr;
};

TEST_F(LevelInfoDrain, AHitDrainsTheBarFromTheHPBeforeIt) {
    ai_->HP = 880;
    // The qualified name runs Motorcycle's own version of the method, and the cast of the null
    // pointer picks the overload that takes a Boss. The HP goes from 880 to 760 before the bar is
    // told of the hit.
    ai_->Motorcycle::BeAttacked(120, static_cast<Boss*>(nullptr));  // a rider-less hit of 120
    ASSERT_EQ(ai_->HP, 760);
    info_->ShowAttackAI(ai_);
    // The bar jumps to the old value, 880 / 1000, in the call itself and only then drains to 760 /
    // 1000.
    EXPECT_NEAR(bar_->hpImage->fillAmount, 0.88f, 1e-4f);
    Run(0.7f);
    EXPECT_NEAR(bar_->hpImage->fillAmount, 0.76f, 1e-4f);
}

TEST_F(LevelInfoDrain, AKillingBlowDrainsFromWhatWasLeftNotFromAboveIt) {
    ai_->HP = 90;
    rider_->lastATK = 500;
    ai_->Motorcycle::BeAttacked(500, static_cast<Boss*>(nullptr));
    ASSERT_EQ(ai_->HP, 0);
    // The damage is larger than the HP that was left, so the start of the drain cannot be found by
    // adding the damage back to the current HP. It has to come from this stored value: 90 / 1000 =
    // 0.09.
    ASSERT_EQ(ai_->hpBeforeHit, 90);
    info_->ShowAttackAI(ai_);
    EXPECT_NEAR(bar_->hpImage->fillAmount, 0.09f, 1e-4f) << "not (0 + 500) / 1000";
    Run(0.7f);
    EXPECT_NEAR(bar_->hpImage->fillAmount, 0.0f, 1e-4f);
}

// ---- the vehicle info box -------------------------------------------------------------------

class VehicleBoxTest : public LevelInfoTexts {
protected:
    engine::RectTransform* Box() const { return RectOf("aiInfoBox"); }
    float Alpha() const { return Child("aiInfoBox")->GetComponent<engine::CanvasGroup>()->alpha; }
    // The visible share of the bar, with the parent's width as its full length. A right inset of a
    // fifth of that width gives 0.8.
    float Shown() const {
        const float length =
            static_cast<engine::RectTransform*>(Child("aiHp")->transform()->parent())->rect().width;
        return 1.0f - Child("aiHp")->GetComponent<engine::RectMask2D>()->padding.z / length;
    }
    // Lowers the HP first and shows the hit afterwards, so the box is called when the vehicle
    // already has its new HP. After Hit(60) the vehicle holds 240 of 300, yet the bar must still
    // start at 1.0.
    void Hit(int damage) {
        vehicle_->HP = std::max(0, vehicle_->HP - damage);
        rider_->lastATK = damage;
        info_->ShowAttackVehicle(vehicle_);
    }
};

TEST_F(VehicleBoxTest, SlidesInOnceDrainsAndHidesTwoSecondsLater) {
    ASSERT_EQ(vehicle_->HPMax, 300);
    // Stored before the first hit, because the slide starts 200 to the right of wherever the box
    // rests and ends at x = 0.
    const float restX = Box()->anchoredPosition().x;
    Hit(60);
    EXPECT_TRUE(info_->isAIInfoShow);
    EXPECT_NEAR(Box()->anchoredPosition().x, restX + 200, 1e-3f);
    EXPECT_NEAR(Shown(), 1.0f, 1e-4f) << "starts from the HP before the hit";
    EXPECT_EQ(Text("aiName"), "Vehicle");
    Run(0.7f);
    EXPECT_NEAR(Box()->anchoredPosition().x, 0, 1e-3f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_NEAR(Shown(), 0.8f, 1e-4f);
    Hit(90);  // while shown: no second slide, the drain restarts from this hit
    EXPECT_NEAR(Box()->anchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(Shown(), 0.8f, 1e-4f);
    // The second hit takes the HP from 240 to 150, and 150 / 300 is the 0.5 expected next.
    Run(0.7f);
    EXPECT_NEAR(Shown(), 0.5f, 1e-4f);
    // This makes 2.3 s since the second hit. The hiding is measured from that hit, as the box was
    // still fully shown when it came.
    Run(1.6f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(info_->isAIInfoShow);
}

TEST_F(VehicleBoxTest, AFinishingHitBlinksTheBoxOutAndTheNextHitSlidesItInAgain) {
    Hit(100);
    Run(0.5f);
    Hit(200);  // to 0 HP
    // The blinking starts once the drain is over: 0.6 s of drain, 0.15 s to blink out, and 0.05 s
    // to land clearly inside the dark phase. Another 0.15 s reaches the bright one.
    Run(0.6f + 0.15f + 0.05f);
    EXPECT_LT(Alpha(), 0.5f) << "first blink out";
    Run(0.15f);
    EXPECT_GT(Alpha(), 0.5f) << "and in again";
    Run(1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FALSE(info_->isAIInfoShow);
    // The first vehicle has no HP left, so a fresh one takes the next hit.
    vehicle_ = MakeVehicle({0, 0, 30}, 300);
    Hit(30);
    // The box was left at x = 0 by the first slide, so this one starts at 0 + 200.
    EXPECT_NEAR(Box()->anchoredPosition().x, 200, 1e-3f) << "slides in again";
}

}  // namespace

// AI riders as objects: their temper (attacking from the start, after some
// hits, or never), the pursuit rule against the player with the pursuit
// range read once the finish is known, the steering machine against a real
// obstacle, the badge, emoji and revenge mark, the HP bar and leaving the race.
#include "base/GameLayers.h"
#include "data/config/AITemplate.h"
#include "data/config/MotorcycleAttributeTemplate.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/WorldFixture.h"
#include "world/MotorcycleAI.h"

namespace {

using engine::Vector3;

// Varies just the two temper fields. The pursuit and radar numbers are fixed, so the tests below
// can state exact rpm values and distances.
std::shared_ptr<AITemplate> Row(int attackPossibility, int hurtToBeatBack) {
    auto row = std::make_shared<AITemplate>();
    row->attackPossibility = attackPossibility;
    row->hurtToBeatBack = hurtToBeatBack;
    row->waitingDistance = 40;
    row->radarCastDistance = 16;
    row->speedScale = 0.86f;
    row->idlingScale = 0.8f;
    row->sprintScale = 1.2f;
    row->pursuitWidth = 6;
    row->pursuitDistance = 45;
    return row;
}

class MotorcycleAITest : public WorldFixture {
protected:
    // The player's motorcycle is a bare host with an attribute row. Its 500 rpm is the base that
    // the scales of the rider's row multiply, so a scale of 0.86 reads as 430.
    void SetUp() override {
        WorldFixture::SetUp();
        GameLayers::Install();
        auto* hostGo = engine::GameObject::Create("host");
        host_ = hostGo->AddComponent<MotorcycleHost>();
        auto attribute = std::make_shared<MotorcycleAttributeTemplate>();
        attribute->mcf_max_rpm = 500;
        host_->set_attribute(attribute);
    }
    // Builds a rider that has not started yet; tests call Play themselves once the host is in
    // place, because the distance at that moment matters. HP of 1000 leaves room for the hits of
    // the temper cases.
    MotorcycleAI* Rider(std::shared_ptr<AITemplate> row, const Vector3& at = {0, 0, 20}) {
        auto* go = engine::GameObject::Create("ai");
        go->transform()->SetPosition(at);
        auto* ai = go->AddComponent<MotorcycleAI>();
        ai->HP = 1000;
        ai->Init(map_);
        ai->InitAI(std::move(row));
        ai->host = host_;
        return ai;
    }
    void PlaceHost(float x, float z) { host_->transform()->SetPosition({x, 0, z}); }
    MotorcycleHost* host_ = nullptr;
};

struct TemperCase {
    const char* name;
    int attackPossibility, hurtToBeatBack;
    // The index is the number of hits taken so far, so the list length also sets how many hits the
    // test deals.
    std::vector<bool> canAttackAfterHits;  // before any hit, after the first, ...
};

class MotorcycleAITemper : public MotorcycleAITest, public ::testing::WithParamInterface<TemperCase> {};

TEST_P(MotorcycleAITemper, StartsAttackingAsItsRowSays) {
    const TemperCase& c = GetParam();
    MotorcycleAI* ai = Rider(Row(c.attackPossibility, c.hurtToBeatBack));
    // The flag is read before the hit of the same round. With hurtToBeatBack 2 it is false after 0
    // and 1 hits and true from the second on.
    for (size_t hit = 0; hit < c.canAttackAfterHits.size(); ++hit) {
        EXPECT_EQ(ai->canAttack, c.canAttackAfterHits[hit]) << "after " << hit << " hits";
        ai->BeAttacked(host_, ai->transform()->position(), 0);
    }
    EXPECT_EQ(ai->groupID, 1);
}

INSTANTIATE_TEST_SUITE_P(MotorcycleAI, MotorcycleAITemper,
                         ::testing::Values(TemperCase{"FromTheStart", 100, 0, {true, true}},
                                           TemperCase{"AfterTheSecondHit", 100, 2, {false, false, true, true}},
                                           TemperCase{"Never", 0, 0, {false, false, false}}),
                         [](const ::testing::TestParamInfo<TemperCase>& i) { return std::string(i.param.name); });

TEST_F(MotorcycleAITest, PursuesThePlayerAndWaitsWhenTooFarAhead) {
    MotorcycleAI* ai = Rider(Row(0, 0), {1, 0, 20});
    PlaceHost(0, 10);
    // The rider is at 20 and the player at 10, so the lead is 10 and the waiting distance becomes
    // 40 + 10 = 50. Placing the host after Play would give another sum.
    ai->Play();  // its lead at the start counts on top of the row's 40
    EXPECT_FLOAT_EQ(ai->waitingDistance, 50);

    PlaceHost(0, 20);  // level with the player
    engine_->Step();
    EXPECT_TRUE(ai->isDrive);
    EXPECT_FLOAT_EQ(ai->mcf_max_rpm, 500);
    // Half of the 45 long window gives 1 + 0.2 * 0.5 = 1.1, and 1.1 * 500 = 550.
    PlaceHost(0, 42.5f);  // 22.5 behind: half way to the sprint scale
    engine_->Step();
    EXPECT_FLOAT_EQ(ai->mcf_max_rpm, 550);
    // 20 - (-35) = 55 is more than the 50 worked out at the start, so the rider lets go of the
    // throttle until the player comes closer.
    PlaceHost(0, -35);  // 55 ahead: beyond its waiting distance
    engine_->Step();
    EXPECT_FALSE(ai->isDrive);

    // Without a player the rule keeps the last throttle.
    ai->host = nullptr;
    // The host is level with the rider again, where the rule gave throttle before. isDrive staying
    // false therefore shows that the rule did not run at all.
    PlaceHost(0, 20);
    engine_->Step();
    EXPECT_FALSE(ai->isDrive);
}

// Riders are made while the track loads, before the finish exists: the
// pursuit range must apply once the finish is known.
TEST_F(MotorcycleAITest, ThePursuitRangeAppliesOnceTheFinishIsKnown) {
    MotorcycleAI* ai = Rider(Row(0, 0), {0, 0, 190});
    PlaceHost(0, 150);
    ai->Play();
    // Play has run with no finish to read, so the limit is still a huge number that no player
    // position passes.
    EXPECT_GT(ai->maxPursuitPos, 1e30f);
    map_->length = 200;  // the finish has loaded (no configuration here: the range is the whole track)
    // 199 is still short of the finish at 200. The rider at 190 gets 1 + 0.2 * 9 / 45 = 1.04,
    // which is 520 rpm.
    PlaceHost(0, 199);
    engine_->Step();
    EXPECT_FLOAT_EQ(ai->mcf_max_rpm, 520);  // 9 behind, inside the window
    // The rider is now 11 behind, still well inside the window, which alone would give about 524
    // rpm. The drop to 0.86 * 500 = 430 can come just from the player being past 200.
    PlaceHost(0, 201);
    engine_->Step();
    EXPECT_NEAR(ai->maxPursuitPos, 200, 1e-3f);
    EXPECT_FLOAT_EQ(ai->mcf_max_rpm, 430) << "past the range the rider keeps its own speed scale";
}

// The barrel's near face is 7.5 ahead of the rider, within the 16 of the radar cast. The kerb's
// inner face is at x -2.75 and runs from z 0 to 40, so the left has little room while nothing
// stands on the right.
TEST_F(MotorcycleAITest, SteersAroundWhatIsAheadAndBackToItsLine) {
    MotorcycleAI* ai = Rider(Row(0, 0), {0, 0, 20});
    auto* barrel = engine::GameObject::Create("barrel");
    barrel->SetLayer(GameLayers::Obstacle);
    barrel->transform()->SetPosition({0, 0.5f, 28});
    barrel->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    auto* kerb = engine::GameObject::Create("kerb");
    kerb->SetLayer(GameLayers::Boundary);
    kerb->transform()->SetPosition({-3, 0.5f, 20});
    kerb->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1, 40});
    PlaceHost(0, 20);
    ai->Play();
    engine_->RunFrames(3);
    // A fatal check, because the next line dereferences the state.
    ASSERT_NE(ai->aiControllerFSM.CurState(), nullptr);
    EXPECT_EQ(ai->aiControllerFSM.CurState()->Name, "turning");
    EXPECT_FALSE(ai->isTurnLeft) << "the kerb is close on the left";
    engine_->RunFrames(20);
    // The goal has moved past the barrel's half width of 0.5, so the turn is really carried out
    // and not just announced by the state's name.
    EXPECT_GT(ai->targetX, 0.5f);

    // Immediate destruction takes the collider away before the next frame, so the three frames
    // that follow already see a clear road.
    engine::Object::DestroyImmediate(barrel);
    engine_->RunFrames(3);
    EXPECT_EQ(ai->aiControllerFSM.CurState()->Name, "running");
}

TEST_F(MotorcycleAITest, WearsItsPlaceAndShowsEmojiAndTheRevengeMark) {
    MotorcycleAI* ai = Rider(Row(0, 0));
    ASSERT_TRUE(ai->rankMeshRender);
    // Rank 5 falls in the odd column, third row of the badge grid. RankChanged has to be called by
    // hand after setting the field.
    ai->rank = 5;
    ai->RankChanged();
    EXPECT_TRUE(ai->rankMeshRender->enabled());
    EXPECT_FLOAT_EQ(ai->rankMaterial->mainTextureOffset.x, 0.36f);
    EXPECT_FLOAT_EQ(ai->rankMaterial->mainTextureOffset.y, -0.25f);
    ai->rank = 0;
    ai->RankChanged();
    EXPECT_FALSE(ai->rankMeshRender->enabled()) << "the leader wears the crown instead";

    ai->ShowEmoji(true);
    ASSERT_TRUE(ai->emojiTransform);
    const float v = ai->emojiMaterial->mainTextureOffset.y;
    // Both rows of the grid half that belongs to true are accepted, since the row picked is not
    // fixed by the call.
    EXPECT_TRUE(v == -0.5f || v == -0.75f) << v;
    // The emoji is at full size after half a second and has shrunk away again by 1.5 seconds.
    engine_->RunSeconds(0.5f);
    EXPECT_NEAR(ai->emojiTransform->localScale().x, 1, 0.01f);
    engine_->RunSeconds(1.0f);
    EXPECT_NEAR(ai->emojiTransform->localScale().x, 0, 0.01f);

    ai->MarkRevenged();
    ASSERT_TRUE(ai->revengeObject);
    // The plain pointer is kept for comparison, to tell the same mark from a newly made one after
    // the second call.
    engine::Transform* mark = ai->revengeObject.get();
    ai->MarkRevenged();
    EXPECT_EQ(ai->revengeObject.get(), mark) << "one mark at a time";
    ai->ShowEmoji(false);  // not while marked
    engine_->RunSeconds(0.2f);
    EXPECT_NEAR(ai->emojiTransform->localScale().x, 0, 0.01f);
    ai->UnmarkRevenged();
    // One step passes before the check, so the mark need not vanish inside the call itself.
    engine_->Step();
    EXPECT_FALSE(ai->revengeObject);
}

TEST_F(MotorcycleAITest, GetsItsHpBarAboveTheBadge) {
    MotorcycleAI* ai = Rider(Row(0, 0));
    EXPECT_FALSE(ai->hpBar) << "the bar loads in a later frame";
    ai->ShowHpBar(1, 0.5f);  // no bar yet: nothing to show
    engine_->RunFrames(2);
    ASSERT_TRUE(ai->hpBar);
    ASSERT_TRUE(ai->hpBar->followPoint);
    // The bar follows a point 0.3 above the badge, so its height comes from the badge's and not
    // from a fixed number.
    EXPECT_NEAR(ai->hpBar->followPoint->position().y, ai->rankMeshRender->transform()->position().y + 0.3f, 1e-4f);
    // The same call as before, now with a bar to act on; 0.3 seconds is enough for it to be fully
    // opaque.
    ai->ShowHpBar(1, 0.5f);
    engine_->RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(ai->hpBar->canvasGroup->alpha, 1);
}

TEST_F(MotorcycleAITest, LeavesAtOnceWhenFarBehindElseAfterFiveSeconds) {
    // Refs turn false when their object is destroyed, so the riders can be tested after they are
    // gone. One is 6 behind the player and the other 2, on either side of the distance that
    // decides who goes at once.
    engine::Ref<MotorcycleAI> behind = Rider(Row(0, 0), {0, 0, 10});
    engine::Ref<MotorcycleAI> close = Rider(Row(0, 0), {2, 0, 14});
    PlaceHost(0, 16);
    behind->Stop();
    close->Stop();
    EXPECT_FALSE(close->rankMeshRender->enabled());
    engine_->Step();
    EXPECT_FALSE(behind);
    // The two runs bracket the five seconds: still there after about 4.5, gone after about 5.5.
    engine_->RunSeconds(4.5f);
    EXPECT_TRUE(close);
    engine_->RunSeconds(1.0f);
    EXPECT_FALSE(close);
}

}  // namespace

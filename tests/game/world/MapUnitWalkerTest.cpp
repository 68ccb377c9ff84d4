// Walkers: idling, walking by the walk cycle's root motion, turning away from
// what is ahead, the warning sign, and falling as a ragdoll when run into.
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/world/UnitFixture.h"
#include "world/MapUnitWalker.h"

namespace {

using engine::Vector3;

// Takes walkers through idling, turning, walking and being run down, on stepped physics and
// animation. Walker builds one from its prefab under the map, and most tests then call Enter and
// let Run carry the state machine on, reading its state by name through State. Idle times vary, so
// the tests wait past the longest one before expecting a walk. The hit tests add a sliding body
// and listen on beStriked, whose token they remove before their captured locals go.
class WalkerTest : public UnitFixture {
protected:
    // isWarning is set before Serialize, so the choice is in place when the unit is set up. The
    // heading ry is in degrees: 0 faces +z, 180 faces back towards -z.
    MapUnitWalker* Walker(float x, float z, int ry, bool warning = true) {
        engine::Ref<engine::GameObject> prefab = engine::PrefabLibrary::Load("Entities/MapElement/Walker/walker");
        auto* w = engine::Instantiate(prefab, elements_)->GetComponent<MapUnitWalker>();
        w->isWarning = warning;
        // EXPECT and not ASSERT, because a gtest ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(w->Serialize({{"px", static_cast<double>(x)}, {"pz", static_cast<double>(z)}, {"py", 0.0}, {"ry", ry}}));
        return w;
    }
    static std::string State(MapUnitWalker* w) {
        // With no state machine or no current state this gives an empty name, so a comparison
        // fails instead of crashing.
        return w->gameFSM && w->gameFSM->CurState() ? w->gameFSM->CurState()->Name : "";
    }
};

TEST_F(WalkerTest, IdlesThenWalksAheadByItsWalkCycle) {
    auto* w = Walker(0, 50, 0);
    w->Enter();
    EXPECT_EQ(w->gameObject()->layer(), GameLayers::Walker);
    EXPECT_TRUE(w->mainCollider->isTrigger());
    ASSERT_TRUE(w->ragdollTrans);
    EXPECT_EQ(w->ragdollTrans->gameObject()->name, "Bip001 Pelvis");
    Run(0.3f);
    EXPECT_EQ(State(w), "idle");
    EXPECT_FALSE(w->isWalking());
    Run(2.5f);  // the idle lasts at most 2.5 s
    EXPECT_EQ(State(w), "walk");
    EXPECT_TRUE(w->isWalking());
    EXPECT_TRUE(w->mainAnimator->applyRootMotion);
    const Vector3 start = w->transform()->position();
    Run(2.0f);
    const Vector3 moved = w->transform()->position() - start;
    EXPECT_GT(moved.z, 1.5f);  // 1.2 m a second, faded in
    // Two seconds at full pace would be 2.4 m; the lower bound allows for the fade from idle.
    EXPECT_LT(moved.z, 2.6f);
    EXPECT_NEAR(moved.x, 0.0f, 0.05f);
}

TEST_F(WalkerTest, FacingAWallTurnsLeftThenWalksWhereItIsClear) {
    // The near face is at z 50.7, 0.7 m in front of the walker.
    Box("wall", {0, 1, 50.9f}, {4, 2, 0.4f});
    auto* w = Walker(0, 50, 0);
    w->Enter();
    Run(2.7f);  // idle over, the turn started
    // The idle ends by 2.5 s and the turn takes 0.5 s, so it is over by about 3.0 s, and 3.4 s
    // have now passed.
    Run(0.7f);  // the half-second turn done
    const Vector3 f = w->transform()->forward();
    // Left of +z is -x, hence a forward of (-1, 0, 0).
    EXPECT_NEAR(f.x, -1.0f, 0.02f);
    EXPECT_NEAR(f.z, 0.0f, 0.02f);
    EXPECT_EQ(State(w), "walk");
    const float x = w->transform()->position().x;
    Run(1.0f);
    EXPECT_LT(w->transform()->position().x, x - 0.5f);  // walking off to the left
}

TEST_F(WalkerTest, StopsWalkingAsSoonAsSomethingIsAhead) {
    auto* w = Walker(0, 50, 0);
    w->Enter();
    Run(3.0f);
    ASSERT_EQ(State(w), "walk");
    const float z = w->transform()->position().z;
    // The near face is 1.05 m ahead of the walker.
    Box("crate", {0, 0.5f, z + 1.3f}, {2, 1, 0.5f});
    Run(0.2f);
    EXPECT_EQ(State(w), "idle");
    EXPECT_FALSE(w->mainAnimator->applyRootMotion);
    const float stopped = w->transform()->position().z;
    Run(0.3f);
    // Still walking, it would have covered about 0.36 m in this time, far outside the tolerance.
    EXPECT_NEAR(w->transform()->position().z, stopped, 0.05f);
}

TEST_F(WalkerTest, CarriesABobbingWarningSignUnlessSwitchedOff) {
    auto* signed_ = Walker(0, 50, 0);
    ASSERT_TRUE(signed_->warningTrans);
    EXPECT_EQ(signed_->warningTrans->parent(), signed_->transform());
    const float y0 = signed_->warningTrans->localPosition().y;
    // Enter hasn't been called: the sign bobs on a walker that is still waiting. It rises 0.5 in
    // 0.3 s and is back down 0.3 s later.
    Run(0.3f);
    EXPECT_NEAR(signed_->warningTrans->localPosition().y, y0 + 0.5f, 0.02f);
    Run(0.3f);
    EXPECT_NEAR(signed_->warningTrans->localPosition().y, y0, 0.02f);
    auto* plain = Walker(2, 50, 0, false);
    EXPECT_FALSE(plain->warningTrans);
    EXPECT_EQ(plain->transform()->Find("warning"), nullptr);
}

// A body the size of a rider, sliding without gravity along the road's top.
class WalkerHitTest : public WalkerTest {
protected:
    engine::Rigidbody* Slider(const Vector3& at, const Vector3& velocity, float mass = 60) {
        // The hit tests place the body at height 0, so half of its 0.6 m box hangs below that;
        // with the road off, nothing there can catch or slow it. Gravity must then be off too, or
        // it would fall.
        road_->SetActive(false);
        engine::Rigidbody* rb = Body("bike", at, {0.6f, 0.6f, 1.0f}, mass, velocity, GameLayers::Motor);
        rb->useGravity = false;
        return rb;
    }
};

TEST_F(WalkerHitTest, AHeadOnHitThrowsTheRagdollByHeightAndHalvesTheBody) {
    auto* w = Walker(0, 50, 180);
    w->Enter();
    engine::Rigidbody* bike = Slider({0, 0, 46}, {0, 0, 30});
    int struck = 0;
    std::vector<std::pair<float, Vector3>> parts;  // height, velocity at the moment of the hit
    Vector3 bikeAfter;
    // Speeds are taken inside the callback, because the bodies move on and collide afterwards.
    // That they are already changed here shows the hit is applied before the event is raised.
    const auto token = MapUnitWalker::beStriked().Add([&](MapUnitWalker* sender, engine::Collider* other) {
        ++struck;
        EXPECT_EQ(sender, w);
        EXPECT_EQ(other->attachedRigidbody(), bike);
        bikeAfter = bike->velocity();
        for (engine::Rigidbody* rb : w->GetComponentsInChildren<engine::Rigidbody>(true))
            parts.emplace_back(rb->transform()->position().y, rb->velocity());
    });
    Run(0.3f);
    MapUnitWalker::beStriked().Remove(token);
    ASSERT_EQ(struck, 1);
    EXPECT_NEAR(bikeAfter.z, 15.0f, 1e-3f);  // f = 0.5: the body keeps half
    // Guards the loop below, which would pass without checking anything if no parts were found.
    ASSERT_GE(parts.size(), 5u);
    for (const auto& [y, v] : parts) {
        // Higher parts are thrown faster: at height 1 a part gets 7.5, at height 1.6 it gets 12,
        // so the body tips over ahead.
        EXPECT_NEAR(v.z, 15.0f * y * 0.5f, 1e-3f) << "part at height " << y;  // 15 along the body's motion
        EXPECT_NEAR(v.x, 0.0f, 1e-3f);
    }
    EXPECT_FALSE(w->isRunning);
    EXPECT_FALSE(w->enabled());
    EXPECT_FALSE(w->mainCollider->enabled());
    EXPECT_FALSE(w->mainAnimator->enabled());
    EXPECT_FALSE(w->warningTrans);
    for (engine::Rigidbody* rb : w->GetComponentsInChildren<engine::Rigidbody>(true)) EXPECT_FALSE(rb->isKinematic());
    // The thrown body flies on; the map frees the walker by where it lies.
    Run(0.5f);
    EXPECT_GT(w->ragdollTrans->position().z, 51.5f);
    // refz follows the pelvis, not the walker's root.
    EXPECT_FLOAT_EQ(w->refz(), w->ragdollTrans->position().z);
}

TEST_F(WalkerHitTest, ABodyBrushingPastItsSideLeavesItStanding) {
    auto* w = Walker(0, 50, 0);
    w->Enter();
    // Its inner side is at x 0.4, and it travels parallel to the walker's side, not towards it.
    Slider({0.7f, 0, 50}, {0, 0, 6});  // already beside it, moving along
    int struck = 0;
    const auto token = MapUnitWalker::beStriked().Add([&](MapUnitWalker*, engine::Collider*) { ++struck; });
    Run(0.5f);
    MapUnitWalker::beStriked().Remove(token);
    EXPECT_EQ(struck, 0);
    EXPECT_TRUE(w->isRunning);
    EXPECT_TRUE(w->mainAnimator->enabled());
}

TEST_F(WalkerHitTest, NotYetEnteredItIsNotKnockedDown) {
    auto* w = Walker(0, 50, 180);
    // In 0.3 s it covers 6 m, from z 47 to 53, right through where the walker stands, so the
    // missing Enter is what spares it.
    Slider({0, 0, 47}, {0, 0, 20});
    int struck = 0;
    const auto token = MapUnitWalker::beStriked().Add([&](MapUnitWalker*, engine::Collider*) { ++struck; });
    Run(0.3f);
    MapUnitWalker::beStriked().Remove(token);
    EXPECT_EQ(struck, 0);
    EXPECT_TRUE(w->enabled());
}

}  // namespace

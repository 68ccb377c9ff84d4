/*
 * Checks how the Animator behaves within a frame: clip events, its place between Update and
 * LateUpdate, time modes, root motion, IK, destruction and copying. Each test loads a small
 * controller through the fixture and then advances it in one of two ways. Evaluate moves the
 * animator alone by a given time, while Step and RunFrames run whole engine frames, which the
 * expected positions put at 0.1 s each. Most clips slide the object along x, so X() tells how far
 * the clip has played.
 */
#include <cmath>
#include <vector>

#include "AnimatorTestUtil.h"
#include "engine/animation/IAnimatorIK.h"
#include "engine/animation/TwoBoneIK.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/MonoBehaviour.h"

using namespace engine;
using namespace animation_test;

namespace {

// No default state is named, and the tests rely on "drive", the first, being the one that plays.
// ikPass is there for the IK test.
const char* kOneState = R"({"parameters": [{"name": "Go", "type": "bool"}],
  "layers": [{"name": "Base Layer", "ikPass": true, "states": [{"name": "drive"}, {"name": "other"}]}]})";

// Records the events it receives and the x it sees in each frame callback, so a test can compare
// order and timing.
struct Listener : MonoBehaviour {
    std::vector<std::string> calls;
    std::vector<float> seenInUpdate, seenInLateUpdate;
    bool destroyOnStep = false;
    void Awake() override {
        // "Step" takes no argument and "Say" takes the event's string. Both are registered in
        // Awake, so the component must be added before the clip reaches its events.
        RegisterMethod("Step", [this] {
            calls.push_back("Step");
            if (destroyOnStep) Object::Destroy(gameObject());
        });
        RegisterMessage("Say", [this](const std::string& v) { calls.push_back("Say:" + v); });
    }
    void Update() override { seenInUpdate.push_back(transform()->localPosition().x); }
    void LateUpdate() override { seenInLateUpdate.push_back(transform()->localPosition().x); }
};

// Events at 0.5 s and 0.9 s of a 1 s looping clip.
std::shared_ptr<AnimationClip> ClipWithEvents() {
    auto clip = SlideClip(0, 1);
    clip->AddEvent({0.5f, "Step", ""});
    clip->AddEvent({0.9f, "Say", "hello"});
    return clip;
}

using AnimatorFrame = AnimatorFixture;

// Two full passes fire both events twice. The third pass gets to 0.2 s, short of "Step" at 0.5 s,
// so a fifth entry would mean an event fired twice.
TEST_F(AnimatorFrame, EventsCallTheirMethodOncePerPass) {
    auto* listener = go->AddComponent<Listener>();
    Use(Controller(kOneState, {{"drive", ClipWithEvents()}}));
    for (int i = 0; i < 22; ++i) animator->Evaluate(0.1f);  // 2.2 s of a 1 s loop
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"Step", "Say:hello", "Step", "Say:hello"}));
}

// 0.6 s passes "Step" but not "Say" at 0.9 s, so one message is expected.
TEST_F(AnimatorFrame, EventWithoutReceiverIsLogged) {
    Use(Controller(kOneState, {{"drive", ClipWithEvents()}}));
    LogCapture log;
    animator->Evaluate(0.6f);
    EXPECT_EQ(log.Count("\"Step\""), 1);
}

// The clip goes from 0 to 1 in 1 s, so x equals the seconds played. In the second frame Update
// still sees 0.1 while LateUpdate sees 0.2.
TEST_F(AnimatorFrame, AnimatorRunsAfterUpdateAndBeforeLateUpdate) {
    auto* listener = go->AddComponent<Listener>();
    Use(Controller(kOneState, {{"drive", SlideClip(0, 1, 1, "Once")}}));
    engine->Step();
    engine->Step();
    ASSERT_EQ(listener->seenInUpdate.size(), 2u);
    EXPECT_NEAR(listener->seenInUpdate[1], 0.1f, 1e-5f);     // last frame's pose
    EXPECT_NEAR(listener->seenInLateUpdate[1], 0.2f, 1e-5f);  // this frame's pose
}

// At time scale 0 three unscaled frames still add 0.3. Back in Normal mode the next three add
// nothing.
TEST_F(AnimatorFrame, UnscaledAnimatorKeepsMovingWhenTimeStops) {
    Use(Controller(kOneState, {{"drive", SlideClip(0, 1, 1, "Once")}}));
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Time::SetTimeScale(0.0f);
    engine->RunFrames(3);
    EXPECT_NEAR(X(), 0.3f, 1e-4f);
    animator->updateMode = AnimatorUpdateMode::Normal;
    engine->RunFrames(3);
    EXPECT_NEAR(X(), 0.3f, 1e-4f);
}

// Two frames reach 0.2, and the pose stays there through three more with the animator off.
TEST_F(AnimatorFrame, DisabledAnimatorStopsPosing) {
    Use(Controller(kOneState, {{"drive", SlideClip(0, 1, 1, "Once")}}));
    engine->RunFrames(2);
    animator->SetEnabled(false);
    engine->RunFrames(3);
    EXPECT_NEAR(X(), 0.2f, 1e-4f);
}

TEST_F(AnimatorFrame, RootMotionMovesTheObjectAlongItsOwnForward) {
    // Each key is a time followed by x, y and z, so the root moves 2 along z per 1 s pass.
    const Json doc = Json::parse(R"({"wrapMode": "Loop", "curves": [{"path": "", "property": "position",
        "keys": [[0, 0, 0, 0], [1, 0, 0, 2]]}]})");
    Use(Controller(kOneState, {{"drive", AnimationClip::FromJson(doc, "walk")}}));
    go->transform()->SetPosition(Vector3(10, 0, 0));
    go->transform()->SetEulerAngles(Vector3(0, 90, 0));  // facing +x
    animator->applyRootMotion = true;
    for (int i = 0; i < 15; ++i) animator->Evaluate(0.1f);  // 1.5 s, across the loop
    // 1.5 s at 2 a second is 3 along the object's forward, here +x, so 10 becomes 13. Were the
    // jump back at the loop counted as motion, the result would be 11.
    EXPECT_NEAR(go->transform()->position().x, 13.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->position().z, 0.0f, 1e-3f);
    // The delta of the last 0.1 s step alone, in world axes.
    EXPECT_NEAR(animator->deltaPosition().x, 0.2f, 1e-4f);
}

// Without applyRootMotion the curve is written straight to the local position. The two steps end
// exactly on the last key, where z must hold at 2 and not wrap to 0.
TEST_F(AnimatorFrame, WithoutRootMotionTheClipPlacesTheRootItself) {
    const Json doc = Json::parse(R"({"curves": [{"property": "position", "keys": [[0, 0, 0, 0], [1, 0, 0, 2]]}]})");
    Use(Controller(kOneState, {{"drive", AnimationClip::FromJson(doc, "walk")}}));
    animator->Evaluate(0.5f);
    animator->Evaluate(0.5f);
    EXPECT_NEAR(go->transform()->localPosition().z, 2.0f, 1e-4f);
}

// Sets its hand and look goals from inside the IK callback and counts the calls. The look weights
// leave the body at 0 and the head at 1, so the head alone turns.
struct Reacher : MonoBehaviour, IAnimatorIK {
    Vector3 goal;
    Vector3 look;
    int calls = 0;
    void OnAnimatorIK(int) override {
        ++calls;
        auto* a = GetComponent<Animator>();
        a->SetIKPosition(AvatarIKGoal::RightHand, goal);
        a->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
        a->SetLookAtPosition(look);
        a->SetLookAtWeight(1.0f, 0.0f, 1.0f);
    }
};

// An arm: shoulder at (0.2, 1.5, 0), elbow 0.3 further along +x, hand 0.3 more; a head above.
void BuildArm(GameObject* root) {
    // The bone names matter: GetBoneTransform has to recognise them as human bones, and the solver
    // test finds the arm by path. The spine at 1.2 puts the shoulder at 1.5 and the head at 1.6.
    GameObject* spine = GameObject::Create("Spine", root->transform());
    spine->transform()->SetLocalPosition(Vector3(0, 1.2f, 0));
    GameObject* head = GameObject::Create("Head", spine->transform());
    head->transform()->SetLocalPosition(Vector3(0, 0.4f, 0));
    GameObject* upper = GameObject::Create("UpperArm.R", spine->transform());
    upper->transform()->SetLocalPosition(Vector3(0.2f, 0.3f, 0));
    GameObject* lower = GameObject::Create("LowerArm.R", upper->transform());
    lower->transform()->SetLocalPosition(Vector3(0.3f, 0, 0));
    GameObject* hand = GameObject::Create("Hand.R", lower->transform());
    hand->transform()->SetLocalPosition(Vector3(0.3f, 0, 0));
}

TEST_F(AnimatorFrame, IKBringsTheHandToItsGoalAndTurnsTheHead) {
    BuildArm(go);
    auto* reacher = go->AddComponent<Reacher>();
    // About 0.52 from the shoulder and so within the arm's 0.6 reach. The look target is level
    // with the head at 1.6, which makes the wanted direction exactly +x.
    reacher->goal = Vector3(0.5f, 1.2f, 0.3f);
    reacher->look = Vector3(3, 1.6f, 0);  // to the right
    // A clip that stays at 0 keeps the root at the origin, so the goals can be given in world
    // coordinates.
    Use(Controller(kOneState, {{"drive", SlideClip(0, 0)}}));
    animator->Evaluate(0.1f);
    EXPECT_EQ(reacher->calls, 1);
    Transform* hand = animator->GetBoneTransform(HumanBodyBones::RightHand);
    ASSERT_NE(hand, nullptr);
    EXPECT_LT(Vector3::Distance(hand->position(), reacher->goal), 1e-3f);
    // Bone lengths are kept.
    Transform* lower = animator->GetBoneTransform(HumanBodyBones::RightLowerArm);
    EXPECT_NEAR(Vector3::Distance(lower->position(), hand->position()), 0.3f, 1e-4f);
    // The head, which looked along +z, now looks at the target.
    const Vector3 fwd = animator->GetBoneTransform(HumanBodyBones::Head)->forward();
    EXPECT_GT(fwd.x, 0.99f);
}

// Calls the solver directly, without the animator. The goal is 5 above the shoulder, so the arm
// must stretch out straight: pointing up, with the hand 0.3 + 0.3 = 0.6 away.
TEST_F(AnimatorFrame, TwoBoneSolverPointsAtGoalsOutOfReach) {
    BuildArm(go);
    Transform* upper = go->transform()->Find("Spine/UpperArm.R");
    Transform* lower = upper->Find("LowerArm.R");
    Transform* hand = lower->Find("Hand.R");
    const Vector3 goal(0.2f, 1.5f + 5.0f, 0);  // straight up, far away
    TwoBoneIK::Solve(*upper, *lower, *hand, goal, 1.0f);
    const Vector3 dir = (hand->position() - upper->position()).normalized();
    EXPECT_GT(Vector3::Dot(dir, Vector3::up()), 0.999f);
    EXPECT_NEAR(Vector3::Distance(upper->position(), hand->position()), 0.6f, 1e-3f);
}

TEST_F(AnimatorFrame, DestroyedDuringATransitionStopsCleanly) {
    Use(Controller(kOneState, {{"drive", SlideClip(0, 1)}, {"other", SlideClip(2, 3)}}));
    engine->Step();
    // 0.5 s of fade against one 0.1 s frame leaves the transition running when the object is
    // destroyed.
    animator->CrossFadeInFixedTime("other", 0.5f);
    engine->Step();
    ASSERT_TRUE(animator->IsInTransition(0));
    Object::Destroy(go);
    engine->RunFrames(5);
    EXPECT_EQ(GameObject::Find("Rider"), nullptr);
}

// "Step" comes due at 0.5 s of the 1.2 s run, so the object is destroyed from within the
// animator's own update, and the remaining frames must run without it.
TEST_F(AnimatorFrame, EventThatDestroysItsObjectEndsTheUpdate) {
    auto* listener = go->AddComponent<Listener>();
    listener->destroyOnStep = true;
    Use(Controller(kOneState, {{"drive", ClipWithEvents()}}));
    engine->RunFrames(12);
    EXPECT_EQ(GameObject::Find("Rider"), nullptr);
}

TEST_F(AnimatorFrame, CopiesPlayOnTheirOwn) {
    Use(Controller(kOneState, {{"drive", SlideClip(0, 1, 1, "Once")}}));
    engine->RunFrames(5);
    GameObject* copy = Instantiate(go);
    auto* other = copy->GetComponent<Animator>();
    ASSERT_NE(other, nullptr);
    // The copy takes over the playing time of 0.5 instead of starting again, so one more frame
    // brings it to 0.6.
    EXPECT_NEAR(other->GetCurrentAnimatorStateInfo(0).normalizedTime, animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1e-6f);
    engine->Step();
    EXPECT_NEAR(copy->transform()->localPosition().x, 0.6f, 1e-4f);
}

}  // namespace

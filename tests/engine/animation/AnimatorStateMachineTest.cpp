/*
 * Checks the Animator's state machine: transitions and their conditions, cross-fades, Play,
 * parameters, blend trees, layers and the refusal of bad documents. Controllers are written as
 * JSON and bound to clips by state name. Many clips hold a constant x, such as 0 for one state and
 * 5 for another, so X() shows which state is posing or how two are mixed. Most tests advance the
 * animator with Evaluate; the cross-fade test that changes the time scale runs engine frames
 * instead.
 */
#include <cmath>

#include "AnimatorTestUtil.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

using namespace engine;
using namespace animation_test;

namespace {

// The %s stands for the transitions of "drive". "hurt" goes back to "drive" by itself at the end
// of its clip, without a blend.
const char* kTwoStates = R"({
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Gear", "type": "int"},
                 {"name": "Running", "type": "bool"}, {"name": "Hit", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "drive", "states": [
    {"name": "drive", "transitions": [%s]},
    {"name": "hurt", "transitions": [{"to": "drive", "hasExitTime": true, "exitTime": 1.0, "duration": 0}]}]}]})";

// Puts the given JSON in place of %s. An empty string leaves "drive" without transitions, so it
// stays there until the test moves it.
std::string TwoStates(const std::string& transition) {
    std::string s = kTwoStates;
    return s.replace(s.find("%s"), 2, transition);
}

// One parameterised case. set is a plain function pointer, so its lambdas cannot capture; name
// becomes part of the test name, so it must be unique and made of characters GoogleTest allows
// there.
struct ConditionCase {
    const char* name;
    const char* condition;
    void (*set)(Animator&);
    bool fires;
};

class AnimatorConditions : public AnimatorFixture, public ::testing::WithParamInterface<ConditionCase> {};

// With duration 0 the transition completes within the Evaluate that starts it, so the current
// state already tells whether it fired.
TEST_P(AnimatorConditions, TransitionFiresOnlyWhenItsConditionHolds) {
    Use(Controller(TwoStates(std::string(R"({"to": "hurt", "duration": 0, "conditions": [)") + GetParam().condition + "]}"),
                   {{"drive", SlideClip(0, 0)}, {"hurt", SlideClip(5, 5, 1, "Once")}}));
    GetParam().set(*animator);
    animator->Evaluate(0.1f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).IsName("hurt"), GetParam().fires);
}

// The cases cover the edges too: Greater is strict, so 0.5 against a threshold of 0.5 does not
// fire. IntNotEqual sets nothing and relies on Gear starting at 0, equal to its threshold. A
// trigger is tested with the same "If" mode as a bool.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorConditions,
    ::testing::Values(
        ConditionCase{"GreaterAbove", R"({"parameter": "Speed", "mode": "Greater", "threshold": 0.5})",
                      [](Animator& a) { a.SetFloat("Speed", 0.6f); }, true},
        ConditionCase{"GreaterAtThreshold", R"({"parameter": "Speed", "mode": "Greater", "threshold": 0.5})",
                      [](Animator& a) { a.SetFloat("Speed", 0.5f); }, false},
        ConditionCase{"LessBelow", R"({"parameter": "Speed", "mode": "Less", "threshold": 0.5})",
                      [](Animator& a) { a.SetFloat("Speed", 0.2f); }, true},
        ConditionCase{"IntEquals", R"({"parameter": "Gear", "mode": "Equals", "threshold": 3})",
                      [](Animator& a) { a.SetInteger("Gear", 3); }, true},
        ConditionCase{"IntNotEqual", R"({"parameter": "Gear", "mode": "NotEqual", "threshold": 0})",
                      [](Animator&) {}, false},
        ConditionCase{"BoolIf", R"({"parameter": "Running", "mode": "If"})",
                      [](Animator& a) { a.SetBool("Running", true); }, true},
        ConditionCase{"BoolIfNotWhenTrue", R"({"parameter": "Running", "mode": "IfNot"})",
                      [](Animator& a) { a.SetBool("Running", true); }, false},
        ConditionCase{"TriggerSet", R"({"parameter": "Hit", "mode": "If"})", [](Animator& a) { a.SetTrigger("Hit"); },
                      true},
        ConditionCase{"TriggerReset", R"({"parameter": "Hit", "mode": "If"})",
                      [](Animator& a) {
                          // Set and reset before any Evaluate, so the transition finds the trigger
                          // off.
                          a.SetTrigger("Hit");
                          a.ResetTrigger("Hit");
                      },
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

using AnimatorMachine = AnimatorFixture;

// GetBool also reads triggers, which shows that the transition has cleared this one. The 1.2 s
// that follow outlast the 1 s "hurt" clip, so the machine is back in "drive" and would leave it
// again if the trigger were still set.
TEST_F(AnimatorMachine, TriggerIsConsumedByTheTransitionItFires) {
    Use(Controller(TwoStates(R"({"to": "hurt", "duration": 0, "conditions": [{"parameter": "Hit", "mode": "If"}]})"),
                   {{"drive", SlideClip(0, 0)}, {"hurt", SlideClip(5, 5, 1, "Once")}}));
    animator->SetTrigger("Hit");
    animator->Evaluate(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("hurt"));
    EXPECT_FALSE(animator->GetBool("Hit"));
    EXPECT_FLOAT_EQ(X(), 5.0f);
    // hurt ends at its exit time and goes back to drive; the spent trigger does not fire again.
    for (int i = 0; i < 12; ++i) animator->Evaluate(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("drive"));
}

// Four steps reach 0.4, short of the exit time 0.5; the fifth reaches it and starts the blend.
// Another 0.2 s uses up the whole duration, and "hurt" turns from next into current state.
TEST_F(AnimatorMachine, ExitTimeWaitsForItsPointInTheState) {
    Use(Controller(TwoStates(R"({"to": "hurt", "hasExitTime": true, "exitTime": 0.5, "duration": 0.2})"),
                   {{"drive", SlideClip(0, 1, 1, "Once")}, {"hurt", SlideClip(5, 5, 1, "Once")}}));
    for (int i = 0; i < 4; ++i) animator->Evaluate(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    animator->Evaluate(0.1f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("hurt"));
    animator->Evaluate(0.2f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("hurt"));
}

TEST_F(AnimatorMachine, LoopingStatePassesItsExitTimeOncePerLoop) {
    Use(Controller(TwoStates(R"({"to": "hurt", "hasExitTime": true, "exitTime": 0.75, "duration": 0,
                                 "conditions": [{"parameter": "Running", "mode": "If"}]})"),
                   {{"drive", SlideClip(0, 1)}, {"hurt", SlideClip(5, 5, 1, "Once")}}));
    for (int i = 0; i < 9; ++i) animator->Evaluate(0.1f);  // 0.9: past the exit point, condition false
    animator->SetBool("Running", true);
    animator->Evaluate(0.1f);  // 1.0: not at the exit point of the next loop yet
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("drive"));
    for (int i = 0; i < 8; ++i) animator->Evaluate(0.1f);  // 1.8
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("hurt"));
}

// An anyState entry needs no transition in the state being left.
TEST_F(AnimatorMachine, AnyStateTransitionInterruptsEveryState) {
    const char* json = R"({"parameters": [{"name": "Hit", "type": "trigger"}],
      "layers": [{"name": "Base Layer", "states": [{"name": "drive"}, {"name": "hurt"}],
                  "anyState": [{"to": "hurt", "duration": 0, "canTransitionToSelf": false,
                                "conditions": [{"parameter": "Hit", "mode": "If"}]}]}]})";
    Use(Controller(json, {{"drive", SlideClip(0, 0)}, {"hurt", SlideClip(5, 5, 1, "Once")}}));
    animator->SetTrigger("Hit");
    animator->Evaluate(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("hurt"));
    animator->SetTrigger("Hit");  // no transition to itself: the trigger waits
    animator->Evaluate(0.1f);
    // Still set because no transition used it: canTransitionToSelf is false and "hurt" is already
    // playing.
    EXPECT_TRUE(animator->GetBool("Hit"));
}

// The clips hold 0 and 1, so X() is the weight of the fade itself.
TEST_F(AnimatorMachine, CrossFadeBlendsOverFixedTimeWhileTheTimeScaleChanges) {
    Use(Controller(TwoStates(""), {{"drive", SlideClip(0, 0)}, {"hurt", SlideClip(1, 1)}}));
    engine->Step();
    animator->CrossFadeInFixedTime("hurt", 0.4f);
    // The transition counts as running from the call on, before any frame has advanced it.
    EXPECT_TRUE(animator->IsInTransition(0));
    engine->Step();
    engine->Step();
    EXPECT_NEAR(X(), 0.5f, 1e-4f);  // 0.2 of 0.4 s
    // At half speed a 0.1 s frame adds 0.05 s to the fade, so two frames take it from 0.2 to 0.3 s
    // and the next two to its full 0.4 s.
    Time::SetTimeScale(0.5f);
    engine->Step();
    engine->Step();
    EXPECT_NEAR(X(), 0.75f, 1e-4f);  // game time: 0.3 of 0.4 s
    EXPECT_TRUE(animator->IsInTransition(0));
    engine->Step();
    engine->Step();
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_NEAR(X(), 1.0f, 1e-4f);
}

// 0.25 of 2 s is a fade of 0.5 s, so 0.25 s is halfway and gives 0.5. Measured by the 1 s target
// clip it would be over by now and give 1.
TEST_F(AnimatorMachine, CrossFadeByNormalisedDurationUsesTheSourceLength) {
    Use(Controller(TwoStates(""), {{"drive", SlideClip(0, 0, 2.0f)}, {"hurt", SlideClip(1, 1)}}));
    animator->CrossFade("hurt", 0.25f);  // a quarter of drive's 2 s
    animator->Evaluate(0.25f);
    EXPECT_NEAR(X(), 0.5f, 1e-4f);
}

TEST_F(AnimatorMachine, PlayRestartsAStateFromItsStart) {
    Use(Controller(TwoStates(""), {{"drive", SlideClip(0, 1)}, {"hurt", SlideClip(5, 6, 1, "Once")}}));
    animator->Play("hurt");
    animator->Evaluate(0.7f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-5f);
    animator->Play("hurt", -1);  // already playing: goes on
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-5f);
    // Giving a start time restarts the state even though it is playing. The time reads 0 at once,
    // but the pose is written by the next Evaluate, for which a step of 0 is enough.
    animator->Play("hurt", 0, 0.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->Evaluate(0.0f);
    EXPECT_NEAR(X(), 5.0f, 1e-5f);
}

// A state has two ids, the hash of its bare name and that of "layer.state"; IsName and CrossFade
// accept the full path. The last check builds its string at run time, so the hash must depend on
// the text and not on the pointer.
TEST_F(AnimatorMachine, StatesAnswerToFullPathIds) {
    Use(Controller(TwoStates(""), {{"drive", SlideClip(0, 1)}}));
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.drive"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("drive"));
    EXPECT_TRUE(info.IsName("Base Layer.drive"));
    EXPECT_TRUE(info.IsName("drive"));
    EXPECT_FALSE(info.IsName("Base Layer.hurt"));
    animator->CrossFade(Animator::StringToHash("Base Layer.hurt"), 0.1f, 0);
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("hurt"));
    EXPECT_EQ(Animator::StringToHash("drive"), Animator::StringToHash(std::string("dri") + "ve"));
}

// Repeats the damping beside the animator with SmoothDamp. The two agree at each step only if the
// animator keeps the parameter's velocity from one call to the next. 30 steps of 1/60 s are 0.5 s,
// enough to pass 0.8 without reaching 1.
TEST_F(AnimatorMachine, SetFloatWithDampingEasesTowardItsTarget) {
    Use(Controller(TwoStates(""), {}));
    const int id = Animator::StringToHash("Speed");
    float expected = 0.0f, velocity = 0.0f;
    float last = 0.0f;
    for (int i = 0; i < 30; ++i) {
        animator->SetFloat(id, 1.0f, 0.15f, 1.0f / 60.0f);
        expected = Mathf::SmoothDamp(expected, 1.0f, velocity, 0.15f, INFINITY, 1.0f / 60.0f);
        EXPECT_NEAR(animator->GetFloat(id), expected, 1e-5f);
        EXPECT_GT(animator->GetFloat(id), last);
        last = animator->GetFloat(id);
    }
    EXPECT_LT(last, 1.0f);
    EXPECT_GT(last, 0.8f);
    animator->SetFloat(id, 0.25f);  // without damping: at once
    EXPECT_EQ(animator->GetFloat(id), 0.25f);
}

// "does not exist" is expected twice, once from SetBool and once from GetBool, which still returns
// false. The missing state adds the one "not found".
TEST_F(AnimatorMachine, UnknownParametersAndStatesAreLoggedNotFatal) {
    Use(Controller(TwoStates(""), {}));
    LogCapture log;
    animator->SetBool("Flying", true);
    animator->Play("nowhere");
    EXPECT_FALSE(animator->GetBool("Flying"));
    EXPECT_EQ(log.Count("does not exist"), 2);
    EXPECT_EQ(log.Count("not found"), 1);
}

TEST_F(AnimatorMachine, OneDimensionalBlendTreeMixesByItsParameter) {
    const char* json = R"({"parameters": [{"name": "Speed", "type": "float"}],
      "layers": [{"name": "Base Layer", "states": [{"name": "move",
        "blendTree": {"parameter": "Speed", "children": [{"threshold": 0}, {"threshold": 2}]}}]}]})";
    auto c = Controller(json, {});
    // The children have no names to bind clips by, so the clips are put in by hand before the
    // controller is used.
    c->layers[0].states[0].motion.children[0].clip = SlideClip(0, 0);
    c->layers[0].states[0].motion.children[1].clip = SlideClip(4, 4);
    Use(c);
    // A quarter of the way from threshold 0 to 2, so the mix is 0.75 * 0 + 0.25 * 4 = 1. The later
    // 5 lies beyond the last threshold and gives that child alone, with no extrapolation.
    animator->SetFloat("Speed", 0.5f);
    animator->Evaluate(0.1f);
    EXPECT_NEAR(X(), 1.0f, 1e-5f);
    animator->SetFloat("Speed", 5.0f);
    animator->Evaluate(0.1f);
    EXPECT_NEAR(X(), 4.0f, 1e-5f);
}

// The speeds multiply: 0.1 s * 2 (animator) * 0.5 (state) * 2 (Rate's default) = 0.2 of the 1 s
// clip.
TEST_F(AnimatorMachine, SpeedParameterScalesTheState) {
    const char* json = R"({"parameters": [{"name": "Rate", "type": "float", "default": 2}],
      "layers": [{"name": "Base Layer", "states": [{"name": "drive", "speed": 0.5, "speedParameter": "Rate"}]}]})";
    Use(Controller(json, {{"drive", SlideClip(0, 1, 1, "Once")}}));
    animator->speed = 2.0f;
    animator->Evaluate(0.1f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
}

// The upper layer replaces the base in proportion to its weight: 0.75 * 0 + 0.25 * 4 = 1, and at
// weight 1 nothing of the base is left.
TEST_F(AnimatorMachine, UpperLayerOverridesByItsWeight) {
    const char* json = R"({"layers": [{"name": "Base Layer", "states": [{"name": "a"}]},
                                     {"name": "Top", "weight": 0.25, "states": [{"name": "b"}]}]})";
    Use(Controller(json, {{"a", SlideClip(0, 0)}, {"b", SlideClip(4, 4)}}));
    animator->Evaluate(0.1f);
    EXPECT_NEAR(X(), 1.0f, 1e-5f);
    animator->SetLayerWeight(1, 1.0f);
    animator->Evaluate(0.1f);
    EXPECT_NEAR(X(), 4.0f, 1e-5f);
}

// A document that is no object, or has no layers, gives no controller at all. A transition to an
// unknown state costs just that transition: it is logged and dropped, and the rest loads.
TEST_F(AnimatorMachine, BadControllerDocumentsAreRefused) {
    LogCapture log;
    EXPECT_FALSE(AnimatorController::FromJson(Json::parse("[]"), "bad"));
    EXPECT_FALSE(AnimatorController::FromJson(Json::parse(R"({"layers": []})"), "bad"));
    auto c = AnimatorController::FromJson(
        Json::parse(R"({"layers": [{"states": [{"name": "a", "transitions": [{"to": "zzz"}]}]}]})"), "bad");
    // An ASSERT, because the next line dereferences c.
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->layers[0].states[0].transitions.empty());
    EXPECT_TRUE(log.Contains("unknown state \"zzz\""));
}

}  // namespace

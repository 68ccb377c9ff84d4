// The camera rig's follow: smoothing on unscaled time (bullet time and a
// frozen world do not slow it), the sideways factor, and the stop event.
#include "base/EventController.h"
#include "engine/scene/Time.h"
#include "game/world/WorldFixture.h"
#include "world/FollowCamera.h"

namespace {

using engine::Vector3;

class FollowCameraTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        rig_ = engine::GameObject::Create("CameraFollow");
        rig_->transform()->SetPosition({0, 4, -6});  // the offset behind the target
        camera_ = rig_->AddComponent<FollowCamera>();
        target_ = engine::GameObject::Create("Motor");
        camera_->Target = target_->transform();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        EventController::ClearForTests();
        WorldFixture::TearDown();
    }
    Vector3 Rig() const { return rig_->transform()->position(); }
    engine::GameObject* rig_ = nullptr;
    FollowCamera* camera_ = nullptr;
    engine::GameObject* target_ = nullptr;
};

struct FollowCase {
    const char* name;
    float timeScale;
    Vector3 target;
    float frame;     // unscaled seconds
    Vector3 expect;  // rig position after that one frame
};

class FollowCameraSteps : public FollowCameraTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowCameraSteps, MovesTowardTheTargetByUnscaledTimeTimesSmoothness) {
    const FollowCase& c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    target_->transform()->SetPosition(c.target);
    engine_->Step(c.frame);
    const Vector3 got = Rig();
    EXPECT_NEAR(got.x, c.expect.x, 1e-4f);
    EXPECT_NEAR(got.y, c.expect.y, 1e-4f);
    EXPECT_NEAR(got.z, c.expect.z, 1e-4f);
}

// Desired = target + (0, 4, -6) + (-0.1 target x, 0, 0); one frame of 0.05 s
// at smoothness 8 covers 40 % of the way, a frame of 0.2 s or more all of it.
INSTANTIATE_TEST_SUITE_P(
    FollowCamera, FollowCameraSteps,
    ::testing::Values(FollowCase{"AheadAtNormalSpeed", 1, {0, 0, 10}, 0.05f, {0, 4, -2}},
                      FollowCase{"AheadWithTheWorldFrozen", 0, {0, 0, 10}, 0.05f, {0, 4, -2}},
                      FollowCase{"SidewaysFollowsNinetyPercent", 1, {5, 0, 0}, 0.5f, {4.5f, 4, -6}},
                      FollowCase{"SidewaysInBulletTime", 0.15f, {-5, 2, 0}, 0.05f, {-1.8f, 4.8f, -6}},
                      FollowCase{"LongFrameLandsExactly", 0, {2, 1, 30}, 1.0f, {1.8f, 5, 24}}),
    [](const ::testing::TestParamInfo<FollowCase>& i) { return std::string(i.param.name); });

TEST_F(FollowCameraTest, StaysWhileStoppedOrWithoutTargetAndResumesOnTheEvent) {
    target_->transform()->SetPosition({0, 0, 10});
    EventController::stopFollowCameraEvent().Invoke(true);
    EXPECT_TRUE(camera_->needStopFollow);
    engine_->Step(0.05f);
    EXPECT_FLOAT_EQ(Rig().z, -6);

    EventController::stopFollowCameraEvent().Invoke(false);
    engine_->Step(0.05f);
    EXPECT_NEAR(Rig().z, -2, 1e-4f);

    camera_->Target = nullptr;
    engine_->Step(0.05f);
    EXPECT_NEAR(Rig().z, -2, 1e-4f);
    // A destroyed target reads as none too.
    camera_->Target = target_->transform();
    engine::Object::DestroyImmediate(target_);
    engine_->Step(0.05f);
    EXPECT_NEAR(Rig().z, -2, 1e-4f);
}

}  // namespace

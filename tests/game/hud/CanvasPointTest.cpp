// Where world points show on the root canvas: pixels on an overlay canvas,
// and on a perspective camera canvas the canvas plane for depth 0 (never the
// camera itself) or the asked depth.
#include "engine/graphics/Camera.h"
#include "hud/CanvasPoint.h"
#include "hud/GameWorldGunsight.h"
#include "tests/game/hud/HudFixture.h"

namespace {

struct DepthCase {
    const char* name;
    float depth;
    float distance;  // from the canvas camera
};

class CanvasPointTest : public HudFixture, public ::testing::WithParamInterface<DepthCase> {
protected:
    // Sets up two cameras at different places: the main one, which looks at the world, and the one
    // that will draw the canvas. With the canvas camera at z -200, a depth measured from the wrong
    // camera gives a clearly different result.
    void SetUp() override {
        HudFixture::SetUp();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
        auto* ui = engine::GameObject::Create("UICamera");
        ui->transform()->SetPosition({0, 50, -200});
        uiCamera_ = ui->AddComponent<engine::Camera>();
    }
    engine::Camera* uiCamera_ = nullptr;
};

TEST_P(CanvasPointTest, ACameraCanvasPlacesAtTheAskedDepthOrItsPlane) {
    auto* canvas = canvas_->GetComponent<engine::Canvas>();
    // Turns the fixture's canvas into a camera canvas. The plane distance of 100 differs from the
    // point's own distance of 10, so the two cannot be confused.
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = uiCamera_;
    canvas->planeDistance = 100.0f;
    const auto at = CanvasPoint::Of(engine::Vector3(0, 0, 10), GetParam().depth);
    ASSERT_TRUE(at.has_value());
    // Neither camera is rotated, so the z difference alone is the depth in front of the canvas
    // camera. Depth 0 should land at z -100, and depth 5 at z -195.
    const engine::Vector3 d = *at - uiCamera_->transform()->position();
    EXPECT_NEAR(d.z, GetParam().distance, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Depths, CanvasPointTest,
                         ::testing::Values(DepthCase{"ZeroMeansTheCanvasPlane", 0.0f, 100.0f},
                                           DepthCase{"TipsAtFive", 5.0f, 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// This test takes no parameter, so GetParam must not be called in it although the fixture supports
// one.
TEST_F(CanvasPointTest, AGunsightWithoutATargetStaysWhereItWas) {
    GameWorldGunsight* sight = GameWorldGunsight::Create();
    engine::GameObject* cross = OrukUtils::FindGameObjectByNameInAllChildren(sight->gameObject(), "gunsight");
    ASSERT_NE(cross, nullptr);
    auto box = engine::GameObject::Create("box");
    box->transform()->SetPosition({0, 1.6f, 10});
    sight->target = box->transform();
    sight->Show();
    // The sight is placed during a step, so its position is read only after one has run.
    Steps(1);
    const engine::Vector3 placed = cross->transform()->position();
    // The box stands at y 1.6 and the sight is expected at y 1.0, which is 0.6 below the target's
    // own position.
    const auto expected = CanvasPoint::Of(engine::Vector3(0, 1.0f, 10), 0.0f);
    ASSERT_TRUE(expected.has_value());
    EXPECT_NEAR(placed.x, expected->x, 1e-3f);
    EXPECT_NEAR(placed.y, expected->y, 1e-3f);
    sight->Hide();
    // The target moves 3 units sideways after Hide. A sight that still followed it would change
    // its x on the next step.
    box->transform()->SetPosition({3, 1.6f, 10});
    Steps(1);
    EXPECT_NEAR(cross->transform()->position().x, placed.x, 1e-3f);
}

}  // namespace

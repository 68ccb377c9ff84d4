#include <cmath>
#include <filesystem>

#include "RenderFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Resources.h"

using namespace engine;

namespace {

class SkinnedRender : public RenderFixture {
protected:
    GameObject* figure = nullptr;
    SkinnedMeshRenderer* skin = nullptr;
    Camera* camera = nullptr;

    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        // In front of the figure (it looks along +z), looking back at it.
        camera = MakeCamera({0, 1.1f, 4});
        camera->transform()->SetEulerAngles(Vector3(0, 180, 0));
        figure = Instantiate(PrefabLibrary::Load("Models/Test/Figure").get());
        ASSERT_NE(figure, nullptr);
        skin = figure->GetComponentInChildren<SkinnedMeshRenderer>();
        ASSERT_NE(skin, nullptr);
        // Flat colours, so the picture shows exactly the material colours.
        for (auto& m : skin->sharedMaterials) {
            auto flat = std::make_shared<Material>("Unlit/Color");
            flat->color = m->color;
            m = flat;
        }
    }

    // Where the processor puts sub-mesh `s` on screen (pixels, y from the top).
    Vector2 CpuCentroid(int s) const {
        const auto posed = skin->PosedVertices();
        const Mesh& mesh = *skin->sharedMesh;
        const Mesh::SubMesh sub = mesh.GetSubMesh(s);
        Vector3 sum;
        int n = 0;
        for (int i = sub.indexStart; i < sub.indexStart + sub.indexCount; ++i) {
            sum += posed[static_cast<size_t>(mesh.triangles[static_cast<size_t>(i)])];
            ++n;
        }
        const Vector3 p = camera->WorldToScreenPoint(sum / static_cast<float>(n));
        return {p.x, static_cast<float>(kHeight) - p.y};
    }
    // Centre of the pixels close to `c`.
    Vector2 GpuCentroid(const Color& c, int& count) const {
        float sx = 0, sy = 0;
        count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Rgba p = Pixel(x, y);
                if (std::abs(p.r - c.r * 255) < 12 && std::abs(p.g - c.g * 255) < 12 && std::abs(p.b - c.b * 255) < 12) {
                    sx += static_cast<float>(x) + 0.5f;
                    sy += static_cast<float>(y) + 0.5f;
                    ++count;
                }
            }
        return count ? Vector2(sx / static_cast<float>(count), sy / static_cast<float>(count)) : Vector2();
    }
};

TEST_F(SkinnedRender, BentArmIsWhereTheProcessorPutsIt) {
    // Bend the right elbow up by 90 degrees and lift the arm a little.
    Transform* lower = figure->transform()->Find("Figure/Hips/Spine/UpperArm.R/LowerArm.R");
    ASSERT_NE(lower, nullptr);
    lower->SetRotation(Quaternion::AngleAxis(90, Vector3::forward()) * lower->rotation());
    Render();
    const Color red = skin->sharedMaterials[4]->color, blue = skin->sharedMaterials[3]->color;
    int count = 0;
    const Vector2 gpu = GpuCentroid(red, count);
    ASSERT_GT(count, 10);
    const Vector2 cpu = CpuCentroid(4);
    EXPECT_NEAR(gpu.x, cpu.x, 1.5f);
    EXPECT_NEAR(gpu.y, cpu.y, 1.5f);
    // The raised right hand is above the elbow now; the left arm stays level.
    EXPECT_LT(cpu.y, CpuCentroid(3).y - 10.0f);
    const Vector2 left = GpuCentroid(blue, count);
    ASSERT_GT(count, 10);
    EXPECT_NEAR(left.x, CpuCentroid(3).x, 1.5f);
    // The camera looks along +z at the figure's front, so its right hand is on the left of the picture.
    EXPECT_LT(gpu.x, left.x);
}

TEST_F(SkinnedRender, AnimatedFigureIsDrawnPosedByItsController) {
    auto controller = Resources::Load<AnimatorController>("Models/Test/Figure");
    ASSERT_TRUE(controller);
    const Vector2 rest = CpuCentroid(4);
    auto* animator = figure->AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetBool("Waving", true);
    for (int i = 0; i < 30; ++i) engine_->Step();  // half of the wave: arm up, elbow bent
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.wave"));
    Render();
    const std::filesystem::path out = std::filesystem::path("screenshots") / "skinned-figure-wave.png";
    std::filesystem::create_directories(out.parent_path());
    EXPECT_TRUE(WritePng(out.string(), kWidth, kHeight, pixels_));
    int count = 0;
    const Vector2 hand = GpuCentroid(skin->sharedMaterials[4]->color, count);
    ASSERT_GT(count, 10);
    const Vector2 cpu = CpuCentroid(4);
    EXPECT_NEAR(hand.x, cpu.x, 1.5f);
    EXPECT_NEAR(hand.y, cpu.y, 1.5f);
    // The wave moved the hand well away from where it rests.
    EXPECT_GT((hand - rest).magnitude(), 10.0f);
    EXPECT_LT(hand.y, rest.y - 10.0f);  // lifted
    EXPECT_GT(skin->bounds().size().y, 1.5f);
}

}  // namespace

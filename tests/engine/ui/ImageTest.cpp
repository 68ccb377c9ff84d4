/*
 * Checks how sprites load and what meshes Image and RawImage generate, reading geometry, colours
 * and texels directly. The mesh tests put an image under a fresh canvas, then change its
 * properties and call GenerateMesh again, so later expectations depend on the state that earlier
 * lines left behind. MeshArea boils a mesh down to one number, which lets a test compare coverage
 * without fixing how the shape is cut into triangles.
 */
#include <cmath>

#include "UiTestFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteLibrary.h"

using namespace engine;

namespace uitest {
namespace {

class ImageTest : public UiTest {};

// Adds half the absolute cross product of two edges for each index triple, ignoring z. Winding
// does not matter, but overlapping triangles count twice. A 100 by 80 quad gives 4000 + 4000 =
// 8000, and an empty mesh gives 0.
float MeshArea(const UiMesh& m) {
    float a = 0;
    // Written as i + 2 rather than size() - 2, which would wrap around for an empty index list
    // because the type is unsigned.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vector3 p = m.vertices[m.indices[i]].position, q = m.vertices[m.indices[i + 1]].position,
                      r = m.vertices[m.indices[i + 2]].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

TEST_F(ImageTest, AtlasAndSingleSpritesLoadFromPngWithTheirSettings) {
    auto red = SpriteLibrary::Load("UI/game:btn_red");
    ASSERT_TRUE(red && !red->placeholder);
    EXPECT_EQ(red->texture->width(), 64);
    // Rects count from the top of the picture; red is the left half of the file.
    EXPECT_EQ(red->rect, Rect(0, 16, 32, 16));
    // Samples texel (1, 17), one in from the rect's minimum corner, so the rect and GetPixel must
    // count rows the same way.
    EXPECT_EQ(red->texture->GetPixel(int(red->rect.x) + 1, int(red->rect.y) + 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(red->border, Vector4(4, 4, 4, 4));
    auto coin = SpriteLibrary::Load("UI/game:金币");
    ASSERT_TRUE(coin && !coin->placeholder);
    EXPECT_EQ(coin->pixelsPerUnit, 50.0f);
    EXPECT_EQ(SpriteLibrary::Load("UI/game:btn_red"), red);  // cached

    auto logo = SpriteLibrary::Load("UI/Textures/logo");
    ASSERT_TRUE(logo && !logo->placeholder);
    EXPECT_EQ(logo->rect.size(), Vector2(40, 20));
    // Four different values, so two swapped sides would show.
    EXPECT_EQ(logo->border, Vector4(2, 3, 4, 5));
    // Rows bottom to top: the file's first row (white) is the top row.
    EXPECT_EQ(logo->texture->GetPixel(0, 19), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(logo->texture->GetPixel(0, 0), (Color32{0, 0, 255, 255}));
    EXPECT_TRUE(Resources::Load<Sprite>("UI/Textures/logo"));
}

TEST_F(ImageTest, MissingSpritesLogOnceAndDrawThePlaceholder) {
    LogCapture log;
    auto a = SpriteLibrary::Load("UI/game:no_such");
    auto b = SpriteLibrary::Load("UI/game:no_such");
    auto c = SpriteLibrary::Load("UI/Textures/nothing");
    EXPECT_TRUE(a->placeholder && b->placeholder && c->placeholder);
    // The name was requested twice above, so the second miss must stay silent.
    EXPECT_EQ(log.Count("no_such"), 1);
    EXPECT_EQ(log.Count("UI/Textures/nothing"), 1);
    EXPECT_EQ(a->texture->GetPixel(0, 0), (Color32{255, 0, 255, 255}));
    // Load has already handed out a placeholder for this name; TryLoad must still report it as
    // missing.
    EXPECT_FALSE(SpriteLibrary::TryLoad("UI/Textures/nothing"));
}

TEST_F(ImageTest, SimpleSlicedAndNativeSize) {
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage("Img", canvas->transform(), {200, 100});
    EXPECT_EQ(img->GenerateMesh().vertices.size(), 4u);  // plain colour quad
    img->sprite = SpriteLibrary::Load("UI/game:btn_red");
    img->type = Image::Type::Sliced;
    UiMesh m = img->GenerateMesh();
    // Three by three patches with four vertices each and none shared, 36 in all. Turning
    // fillCenter off below drops one patch and leaves 32.
    EXPECT_EQ(m.vertices.size(), 9u * 4u);
    EXPECT_NEAR(MeshArea(m), 200 * 100, 1e-1f);
    // The corner keeps its 4-pixel border.
    EXPECT_NEAR(m.vertices[2].position.x - m.vertices[0].position.x, 4, 1e-4f);
    img->fillCenter = false;
    EXPECT_EQ(img->GenerateMesh().vertices.size(), 8u * 4u);
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->rect().size(), Vector2(32, 16));
    img->sprite = SpriteLibrary::Load("UI/game:金币");  // 50 pixels per unit: twice as big
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->rect().size(), Vector2(32, 32));
    // Preserve aspect fits the sprite inside a wide rectangle.
    img->sprite = SpriteLibrary::Load("UI/game:btn_red");
    img->type = Image::Type::Simple;
    img->preserveAspect = true;
    img->rectTransform()->SetSizeDelta({200, 50});
    // The sprite is 32 by 16, so its aspect is 2:1. In a 200 by 50 rectangle the height is the
    // limit, which gives 100 by 50.
    EXPECT_NEAR(MeshArea(img->GenerateMesh()), 100 * 50, 1e-1f);
}

TEST_F(ImageTest, FilledBarsAndPiesCoverTheirShare) {
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage("Fill", canvas->transform(), {100, 80});
    img->type = Image::Type::Filled;
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
    };
    for (const Case& c : {Case{Image::FillMethod::Horizontal, 0, 0.25f}, Case{Image::FillMethod::Vertical, 1, 0.6f},
                          Case{Image::FillMethod::Radial360, 0, 0.3f}, Case{Image::FillMethod::Radial360, 2, 0.75f},
                          Case{Image::FillMethod::Radial180, 1, 0.5f}, Case{Image::FillMethod::Radial90, 0, 1.0f},
                          Case{Image::FillMethod::Radial360, 0, 0.0f}}) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        // The full rectangle is 8000, so the 0.25 bar must cover 2000 and the 0.75 pie 6000. The
        // 0.3 pie stops between quarter turns, where area does not grow evenly with the angle, so
        // it only has to be non-empty.
        const UiMesh m = img->GenerateMesh();
        // Bars and the symmetric pies (quarter-turn steps on a centred
        // rectangle) cover exactly their share.
        if (c.method != Image::FillMethod::Radial360 || c.amount == 0.0f || c.amount == 0.75f)
            EXPECT_NEAR(MeshArea(m), 8000 * c.amount, 1.0f) << static_cast<int>(c.method) << " " << c.amount;
        else
            EXPECT_GT(MeshArea(m), 0.0f);
    }
    // Horizontal from the right: the kept part touches the right edge.
    img->fillMethod = Image::FillMethod::Horizontal;
    img->fillOrigin = 1;
    img->fillAmount = 0.5f;
    const UiMesh m = img->GenerateMesh();
    // Positions are relative to the centre, so x runs from -50 to 50 and the right half starts at
    // 0.
    EXPECT_NEAR(m.vertices[0].position.x, 0, 1e-4f);
    EXPECT_NEAR(m.vertices[2].position.x, 50, 1e-4f);
}

TEST_F(ImageTest, RawImageUsesItsUvRectAndCanvasMeshCarriesFades) {
    Canvas* canvas = MakeCanvas();
    auto* raw = MakeRect("Raw", canvas->transform(), {100, 100})->gameObject()->AddComponent<RawImage>();
    raw->texture = SpriteLibrary::LoadTexture("UI/Textures/logo");
    raw->uvRect = Rect(0.5f, 0, 2, 1);
    const UiMesh m = raw->GenerateMesh();
    EXPECT_EQ(m.vertices[0].uv0, Vector2(0.5f, 0));
    // The far corner is offset plus size: 0.5 + 2 = 2.5 across and 0 + 1 = 1 up.
    EXPECT_EQ(m.vertices[2].uv0, Vector2(2.5f, 1));
    raw->SetNativeSize();
    // Native size scales with the UV rect: the 40 by 20 texture shown twice across is 80 wide.
    EXPECT_EQ(raw->rectTransform()->rect().size(), Vector2(80, 20));
    // Canvas meshes are in canvas space and multiply canvas-group alpha and fades in.
    raw->color = Color(1, 1, 1, 0.5f);
    raw->CrossFadeAlpha(0.5f, 0.0f, true);
    const UiMesh cm = raw->GenerateCanvasMesh();
    // Colour alpha 0.5 times fade 0.5 is 0.25, and 0.25 * 255 = 63.75 rounds to 64. The fade has
    // zero duration, so it applies without an engine step.
    EXPECT_EQ(cm.vertices[0].color.a, 64);
    EXPECT_NEAR(cm.vertices[0].position.x, -40, 1e-3f);
}

}  // namespace
}  // namespace uitest

/*
 * Draws canvases over a frame and checks pixels for stacking, transparency, clipping, text and
 * sprites. The fixture's helpers build a canvas, then rectangles under it, then images on those
 * rectangles. Positions are offsets from the centre of the parent with y up, while Pixel() counts
 * rows from the top: on the 160 x 240 picture an offset of (-40, 80) lands on pixel (80 - 40, 120
 * - 80) = (40, 40).
 */
#include "RenderFixture.h"

#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiRegistration.h"

using namespace engine;

namespace {

class UiRenderTest : public RenderFixture {
protected:
    void SetUp() override {
        RegisterUiComponents();
        RenderFixture::SetUp();
    }
    Canvas* MakeCanvas(int order = 0) {
        auto* go = GameObject::Create("Canvas");
        go->ReplaceTransform<RectTransform>();
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = order;
        return c;
    }
    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 size, Vector2 pos = {}) {
        auto* go = GameObject::Create(name, parent);
        // The new transform takes the place of the one Create made, so size and position are set
        // on the pointer returned here.
        auto* rt = go->ReplaceTransform<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    static Image* MakeImage(const std::string& name, Transform* parent, Vector2 size, const Color& color,
                            Vector2 pos = {}) {
        auto* img = MakeRect(name, parent, size, pos)->gameObject()->AddComponent<Image>();
        img->color = color;
        return img;
    }
};

}  // namespace

TEST_F(UiRenderTest, PanelsDrawOverTheSceneWithTheirGroupAlpha) {
    MakeCamera();
    MakeMesh("box", {0, 0, 0}, Color::red());
    Canvas* canvas = MakeCanvas();
    MakeImage("opaque", canvas->transform(), {40, 40}, Color::green(), {-40, 80});
    Image* faded = MakeImage("faded", canvas->transform(), {40, 40}, Color::white(), {40, 80});
    // The alpha sits on the group and not in the image's colour. White at 0.5 over the black
    // background gives about 128 in each channel.
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage("over the box", canvas->transform(), {10, 10}, Color::blue());
    Render();
    // Screen centre (80, 120); rows count from the top in the picture.
    const Rgba opaque = Pixel(40, 40);
    EXPECT_GT(opaque.g, 240);
    EXPECT_LT(opaque.r, 10);
    const Rgba half = Pixel(120, 40);
    EXPECT_NEAR(half.r, 128, 6);
    EXPECT_NEAR(half.g, 128, 6);
    const Rgba centre = Pixel(80, 120);
    EXPECT_GT(centre.b, 240) << "the overlay covers the 3D box";
    // The blue panel is 10 wide and ends at x = 85, so x = 88 is just outside it and still on the
    // box.
    const Rgba beside = Pixel(80 + 8, 120);
    EXPECT_GT(beside.r, 240) << "the box still shows around the small panel";
}

TEST_F(UiRenderTest, HigherSortingOrderDrawsOnTopAndMasksClip) {
    // The canvas with the higher order is created first, so drawing in creation order would put
    // blue on top and fail the test.
    Canvas* back = MakeCanvas(5);
    Canvas* front = MakeCanvas(1);
    MakeImage("back", back->transform(), {60, 60}, Color::red());
    MakeImage("front", front->transform(), {60, 60}, Color::blue());
    // The mask is centred on pixel (80, 200) and spans x from 70 to 90. Its child is 100 wide and
    // would reach x = 130, so pixel (100, 200) is green unless the mask cuts it.
    RectTransform* clipper = MakeRect("clip", front->transform(), {20, 20}, {0, -80});
    clipper->gameObject()->AddComponent<RectMask2D>();
    MakeImage("clipped", clipper, {100, 100}, Color::green());
    Render();
    EXPECT_GT(Pixel(80, 120).r, 240) << "order 5 is drawn over order 1";
    EXPECT_GT(Pixel(80, 200).g, 240) << "inside the mask";
    const Rgba outside = Pixel(80 + 20, 200);
    EXPECT_LT(outside.g, 10) << "the child is cut at the mask's edge";
}

TEST_F(UiRenderTest, TextIsDrawnFromTheGlyphAtlas) {
    Canvas* canvas = MakeCanvas();
    auto* text = MakeRect("label", canvas->transform(), {150, 60})->gameObject()->AddComponent<Text>();
    text->text = "HHHH";
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color::white();
    Render();
    int lit = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The threshold skips the dim, blended pixels at glyph edges, so both counts cover
            // clearly lit pixels.
            const bool bright = Pixel(x, y).r > 200;
            // The label is 150 x 60 around the centre (80, 120), which gives x from 5 up to 155
            // and y from 90 up to 150.
            const bool inRect = x >= 5 && x < 155 && y >= 90 && y < 150;
            if (bright && inRect) ++lit;
            if (bright && !inRect) ++outside;
        }
    EXPECT_GT(lit, 200) << "glyph pixels inside the label's rectangle";
    EXPECT_EQ(outside, 0);
}

TEST_F(UiRenderTest, SpritesShowTheirTexture) {
    auto tex = std::make_shared<Texture2D>(2, 1);
    tex->SetPixel(0, 0, Color32(255, 0, 0, 255));
    tex->SetPixel(1, 0, Color32(0, 0, 255, 255));
    // Point filtering keeps the two texels as flat halves instead of blending red into blue.
    tex->filterMode = FilterMode::Point;
    tex->Apply();
    Canvas* canvas = MakeCanvas();
    Image* img = MakeImage("sprite", canvas->transform(), {100, 50}, Color::white());
    // The sprite spans x from 30 to 130 with the texel border at 80, so x = 50 falls in the red
    // half and x = 110 in the blue one. The image's white colour leaves the texture unchanged.
    img->sprite = Sprite::Create(tex, Rect(0, 0, 2, 1));
    Render();
    EXPECT_GT(Pixel(50, 120).r, 240);
    EXPECT_GT(Pixel(110, 120).b, 240);
}

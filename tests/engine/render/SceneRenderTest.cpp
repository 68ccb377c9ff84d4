#include "RenderFixture.h"

#include "engine/core/Light.h"

using namespace engine;

TEST_F(RenderFixture, RedBoxDrawsWhereTheCameraSeesIt) {
    MakeCamera();
    MakeMesh("box", {0, 0, 0}, Color::red());
    MakeMesh("sphere", {0, 4, 0}, Color::blue());
    Render();
    const Rgba centre = Pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 240);
    EXPECT_LT(centre.g, 10);
    const Rgba corner = Pixel(2, kHeight - 3);
    EXPECT_LT(corner.r + corner.g + corner.b, 10) << "background stays the clear colour";
    // The sphere above the box: y up in the world is up in the picture.
    const Vector3 top = Camera::main()->WorldToScreenPoint({0, 4, 0});
    const Rgba sphere = Pixel(static_cast<int>(top.x), kHeight - 1 - static_cast<int>(top.y));
    EXPECT_GT(sphere.b, 240);
    EXPECT_LT(sphere.r, 10);
}

// The home page as the player first sees it: the motorcycle on the road
// with the home page's buttons over it. Writes the picture to
// $MOTO_SCREENSHOT_DIR (or the temporary folder) as home_page.png.
#include <cstdlib>
#include <cmath>
#include <filesystem>

#include "GameSceneFixture.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Shader.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderDevice.h"
#include "support/OffscreenDevice.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

class HomePageScreenshotTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        std::string why;
        device_ = MakeOffscreenDevice(kWidth, kHeight, why);
        if (!device_) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << why;
        engine::Screen::SetResolution(kWidth, kHeight, false);
    }
    void TearDown() override {
        device_.reset();
        engine::Shader::ResetGlobals();
        engine::RenderSettings::Reset();
        engine::Screen::Reset();
        GameSceneFixture::TearDown();
    }
    const unsigned char* At(int x, int y) const {
        return &pixels_[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4];
    }
    bool Orange(int x, int y) const {
        const unsigned char* p = At(x, y);
        return p[0] > 200 && p[1] > 140 && p[1] < 210 && p[2] < 90;
    }
    bool Grey(int x, int y) const {
        const unsigned char* p = At(x, y);
        return std::abs(p[0] - p[1]) < 12 && std::abs(p[1] - p[2]) < 12 && p[0] > 60 && p[0] < 200;
    }
    std::unique_ptr<engine::RenderDevice> device_;
    std::vector<unsigned char> pixels_;
};

TEST_F(HomePageScreenshotTest, ButtonsStandOverTheRoadAndTheSettingsButtonSlidesIn) {
    SetPlayTimes(1);  // the one-life and star-war buttons show
    GameScene* scene = Load();
    ASSERT_NE(scene, nullptr);
    Steps(90);  // the settings button's slide and the track's first segments
    device_->Render();
    pixels_ = device_->ReadPixels();
    const char* dir = std::getenv("MOTO_SCREENSHOT_DIR");
    const std::filesystem::path out =
        std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / "home_page.png";
    EXPECT_TRUE(engine::WritePng(out.string(), kWidth, kHeight, pixels_));

    // Half-size canvas: a button at (x, y) from the centre of the 720 × 1280
    // layout sits at (180 + x / 2, 320 - y / 2) from the top left.
    EXPECT_TRUE(Orange(180 - 140, 320 + 5)) << "the shield button on the left";
    const unsigned char* locked = At(180 + 140, 320 - 190);
    EXPECT_TRUE(Grey(180 + 140, 320 - 190)) << "the one-life button, locked at one finished run: " << int(locked[0])
                                            << " " << int(locked[1]) << " " << int(locked[2]);
    const unsigned char* setting = At(20, 30);
    EXPECT_TRUE(setting[0] > 220 && setting[1] > 220 && setting[2] > 220) << "the settings button slid in at the top left";
    EXPECT_FALSE(Orange(180, 320)) << "the middle stays free for the motorcycle";
}

}  // namespace

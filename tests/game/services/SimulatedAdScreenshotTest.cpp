// The simulated ad as the player sees it, counting down and then with its
// close button. Writes simulated_ad_counting.png and simulated_ad_close.png
// to $MOTO_SCREENSHOT_DIR (or the temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Shader.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiRegistration.h"
#include "services/SimulatedAdPanel.h"
#include "support/OffscreenDevice.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

// Renders the panel into an offscreen device and judges it by the colour of chosen pixels. The
// sample points are fixed positions in a 360 by 640 picture, so changing the size or the panel's
// layout means choosing them anew.
class SimulatedAdScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterRenderComponents();
        engine::RegisterUiComponents();
        engine::Shader::ResetGlobals();
        engine::RenderSettings::Reset();
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 1});
        std::string why;
        device_ = MakeOffscreenDevice(kWidth, kHeight, why);
        // A skip in SetUp leaves out the test body but still runs TearDown, which copes with the
        // empty device_.
        if (!device_) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << why;
    }
    void TearDown() override {
        engine_.reset();
        device_.reset();
        engine::Shader::ResetGlobals();
        engine::RenderSettings::Reset();
        engine::Screen::Reset();
    }

    // Steps one frame before drawing, so each shot also moves the countdown on by 1/60 s. The
    // pixels stay in pixels_, and the colour checks read that picture until the next shot.
    void Shoot(const char* file) {
        engine_->Step();
        device_->Render();
        pixels_ = device_->ReadPixels();
        const char* dir = std::getenv("MOTO_SCREENSHOT_DIR");
        const std::filesystem::path out =
            std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / file;
        EXPECT_TRUE(engine::WritePng(out.string(), kWidth, kHeight, pixels_));
    }

    struct Rgb {
        int r, g, b;
    };
    // x from the left, y from the top.
    Rgb Pixel(int x, int y) const {
        // Four bytes a pixel, rows from the top: (8, 30) starts at (30 * 360 + 8) * 4 = 43232. The
        // fourth byte is left out, and the caller must keep x and y inside the picture.
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    static bool Yellow(Rgb c) { return c.r > 200 && c.g > 150 && c.b < 80; }
    static bool Dark(Rgb c) { return c.r < 40 && c.g < 40 && c.b < 70; }
    static bool LightGrey(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }

    // Pixels of the mark's row inside the banner that are dark (the letters).
    int MarkPixels() const {
        // Scans 240 by 30 = 7200 pixels; the test asks for more than 150 dark ones, which shows
        // that something is written there but not what it says.
        int dark = 0;
        for (int x = 60; x < 300; ++x)
            for (int y = 15; y < 45; ++y)
                if (Dark(Pixel(x, y))) ++dark;
        return dark;
    }

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::RenderDevice> device_;
    std::vector<unsigned char> pixels_;
};

TEST_F(SimulatedAdScreenshot, FullScreenMarkedAdCountsDownThenShowsItsCloseButton) {
    int finished = 0;
    // One second of countdown, then 60 s before the ad would close itself, so within this test
    // only the explicit Close can end it.
    SimulatedAdPanel* panel = SimulatedAdPanel::Present(true, [&] { ++finished; }, {1.0f, 60.0f});
    Shoot("simulated_ad_counting.png");
    EXPECT_TRUE(Yellow(Pixel(8, 30))) << "the banner across the top";
    EXPECT_GT(MarkPixels(), 150) << "\"" << SimulatedAdPanel::kMark << "\" written on it";
    const Rgb picture = Pixel(70, 200);
    EXPECT_GT(picture.b, picture.r + 80) << "the rewarded video's blue picture";
    EXPECT_TRUE(Dark(Pixel(20, 560))) << "the backdrop covers the whole screen";
    // The same point is read again after the countdown, so its change from dark to light grey is
    // the button appearing.
    EXPECT_TRUE(Dark(Pixel(308, 72))) << "no close button while counting down";
    EXPECT_FALSE(panel->closeShown());

    // The countdown lasts 60 frames; with the frame of the first shot these 61 take it just past
    // its end.
    for (int frame = 0; frame < 61; ++frame) engine_->Step();
    Shoot("simulated_ad_close.png");
    EXPECT_TRUE(panel->closeShown());
    EXPECT_TRUE(LightGrey(Pixel(308, 72))) << "the close button in the top right corner";
    EXPECT_EQ(finished, 0) << "it waits for the player";
    panel->Close();
    EXPECT_EQ(finished, 1);
}

}  // namespace

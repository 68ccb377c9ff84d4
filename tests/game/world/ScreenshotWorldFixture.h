#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Shader.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderDevice.h"
#include "game/world/WorldFixture.h"
#include "support/OffscreenDevice.h"

// A world fixture (WorldFixture unless told) drawing into an offscreen
// Width x Height picture: fresh shader globals and render settings around
// each test, the last shot's pixels (RGBA rows from the top) and writing a
// shot to $MOTO_SCREENSHOT_DIR (or the temporary folder). Skips the test
// where the machine has no OpenGL 3.3 context.
template <int Width, int Height, class Base = WorldFixture>
class ScreenshotWorldFixture : public Base {
protected:
    static constexpr int kWidth = Width;
    static constexpr int kHeight = Height;

    void SetUp() override {
        Base::SetUp();
        engine::Shader::ResetGlobals();
        engine::RenderSettings::Reset();
        std::string why;
        device_ = MakeOffscreenDevice(kWidth, kHeight, why);
        if (!device_) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << why;
    }
    void TearDown() override {
        device_.reset();
        engine::Shader::ResetGlobals();
        engine::RenderSettings::Reset();
        engine::Screen::Reset();
        Base::TearDown();
    }

    struct Rgb {
        int r, g, b;
        int sum() const { return r + g + b; }
    };
    Rgb Pixel(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }

    // Draws a frame and keeps its pixels.
    void Shoot() {
        device_->Render();
        pixels_ = device_->ReadPixels();
    }

    static std::filesystem::path ScreenshotFolder() {
        const char* dir = std::getenv("MOTO_SCREENSHOT_DIR");
        return std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string());
    }
    // Writes `pixels` (the last shot unless given) as `name` in the screenshot folder.
    bool SavePng(const std::string& name) const { return SavePng(name, pixels_); }
    static bool SavePng(const std::string& name, const std::vector<unsigned char>& pixels) {
        std::error_code ec;
        std::filesystem::create_directories(ScreenshotFolder(), ec);
        return engine::WritePng((ScreenshotFolder() / name).string(), kWidth, kHeight, pixels);
    }

    // How much of the square of half side `r` around a point differs between
    // two pictures, sampling every `step`th pixel.
    static float Changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int px, int py,
                         int r, int step = 2) {
        int changed = 0, total = 0;
        for (int y = std::max(0, py - r); y <= std::min(kHeight - 1, py + r); y += step)
            for (int x = std::max(0, px - r); x <= std::min(kWidth - 1, px + r); x += step, ++total) {
                const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
                changed += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 40;
            }
        return total ? static_cast<float>(changed) / static_cast<float>(total) : 0.0f;
    }

    std::unique_ptr<engine::RenderDevice> device_;
    std::vector<unsigned char> pixels_;
};

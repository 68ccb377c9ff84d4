#pragma once
// Renders the frame a HUD screenshot test has set up, writes it out and
// compares it with the stored reference picture in tests/game/hud/reference
// (MOTO_UPDATE_REFERENCES=1 stores the new picture instead;
// MOTO_SCREENSHOT_DIR says where the shots go).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Texture2D.h"

namespace reference_picture {

inline std::filesystem::path Dir() {
    // Next to the asset root of the source tree (the one beside tests/).
    for (const auto& root : engine::AssetPaths::Roots()) {
        const std::filesystem::path dir = root.parent_path() / "tests" / "game" / "hud";
        if (std::filesystem::is_directory(dir)) return dir / "reference";
    }
    return std::filesystem::path("tests") / "game" / "hud" / "reference";
}

// The device has rendered the frame; `width` × `height` is its size.
inline void Compare(engine::RenderDevice& device, int width, int height, const std::string& name) {
    device.Render();
    const std::vector<unsigned char> pixels = device.ReadPixels();
    const char* dir = std::getenv("MOTO_SCREENSHOT_DIR");
    const std::filesystem::path out =
        std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / (name + ".png");
    ASSERT_TRUE(engine::WritePng(out.string(), width, height, pixels));
    const std::filesystem::path ref = Dir() / (name + ".png");
    if (std::getenv("MOTO_UPDATE_REFERENCES")) {
        std::filesystem::create_directories(ref.parent_path());
        std::filesystem::copy_file(out, ref, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    const auto shot = engine::Texture2D::LoadPngFile(out.string());
    const auto want = engine::Texture2D::LoadPngFile(ref.string());
    ASSERT_TRUE(shot);
    ASSERT_TRUE(want) << "no reference picture " << ref << " (MOTO_UPDATE_REFERENCES=1 stores it)";
    ASSERT_EQ(want->width(), width);
    ASSERT_EQ(want->height(), height);
    const auto& a = shot->pixels();
    const auto& b = want->pixels();
    ASSERT_EQ(a.size(), b.size());
    long long total = 0;
    int far = 0;
    for (size_t i = 0; i < a.size(); i += 4) {
        int worst = 0;
        for (size_t k = 0; k < 3; ++k) {
            const int d = std::abs(int(a[i + k]) - int(b[i + k]));
            total += d;
            worst = std::max(worst, d);
        }
        if (worst > 48) ++far;
    }
    const double mean = double(total) / double(a.size() / 4 * 3);
    const double farShare = double(far) / double(a.size() / 4);
    EXPECT_LT(mean, 4.0) << name << " differs from its reference on average";
    EXPECT_LT(farShare, 0.01) << name << " differs from its reference in " << far << " pixels (" << out << ")";
}

}  // namespace reference_picture

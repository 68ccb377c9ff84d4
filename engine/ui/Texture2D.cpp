/*
 * Keeps an RGBA8 picture in memory, filled from a colour, single pixels or a decoded PNG, and
 * samples it by texel or by blended coordinates. Each stored pixel takes four bytes at (y * width
 * + x) * 4, and width_, height_ and pixels_ must change together because the accessors index by
 * them. Resizing and loading raise the version themselves, while pixel writes leave that to the
 * caller.
 */
#include "engine/ui/Texture2D.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Checked against the PNG header before the buffer is allocated, which bounds a decoded picture at
// 256 MiB. The product counts, not the sides: 16384 x 4096 is just allowed.
constexpr int64_t kMaxPixels = 8192LL * 8192LL;
}

Texture2D::Texture2D(int width, int height, Color32 fill) {
    Resize(width, height);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = fill.r;
        pixels_[i + 1] = fill.g;
        pixels_[i + 2] = fill.b;
        pixels_[i + 3] = fill.a;
    }
}

// The old picture is discarded, not scaled or cropped: all bytes become zero. Negative sizes count
// as 0 and leave an empty buffer.
void Texture2D::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    Apply();
}

Color32 Texture2D::GetPixel(int x, int y) const {
    // An empty picture has no edge to clamp to, and std::clamp needs its upper bound not below the
    // lower one.
    if (width_ <= 0 || height_ <= 0) return Color32{};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return Color32{pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

namespace {

int WrapTexel(int i, int size, TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Repeat:
            // The remainder of a negative number is negative in C++, hence the second step: for
            // size 4, index -1 gives -1, then 3.
            return ((i % size) + size) % size;
        case TextureWrapMode::Mirror: {
            const int period = 2 * size;
            const int m = ((i % period) + period) % period;
            // The second half of the period runs backwards, repeating the edge texel: for size 4,
            // index 4 gives 3 and index -1 gives 0.
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::Clamp:
            break;
    }
    return std::clamp(i, 0, size - 1);
}

}  // namespace

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (width_ <= 0 || height_ <= 0 || !std::isfinite(u) || !std::isfinite(v)) return Color{};
    // Texel centres sit at (i + 0.5) / size; keep the coordinate small so
    // a far repeat does not lose the fraction.
    const double x = static_cast<double>(u) * width_ - 0.5;
    const double y = static_cast<double>(v) * height_ - 0.5;
    // With width 4, u = 0.5 gives x = 1.5, an even blend of texels 1 and 2. At u = 0, x is -0.5,
    // so the left neighbour is texel -1 and the wrap mode picks its replacement.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const float tx = static_cast<float>(x - fx);
    const float ty = static_cast<float>(y - fy);
    const auto base = [](double f, int size) {
        const double period = 2.0 * size;  // a multiple of every wrap's period
        return static_cast<int>(f - std::floor(f / period) * period);
    };
    // Both branches bring the value into a small range before the cast, since converting a double
    // too large for int is undefined. Clamping to -1 and width still leaves both neighbours on the
    // same edge texel far outside.
    const int x0 = wrapMode == TextureWrapMode::Clamp ? static_cast<int>(std::clamp(fx, -1.0, double(width_))) : base(fx, width_);
    const int y0 = wrapMode == TextureWrapMode::Clamp ? static_cast<int>(std::clamp(fy, -1.0, double(height_))) : base(fy, height_);
    const auto at = [&](int xi, int yi) {
        return GetPixel(WrapTexel(xi, width_, wrapMode), WrapTexel(yi, height_, wrapMode)).ToColor();
    };
    const auto mix = [](const Color& a, const Color& b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    return mix(mix(at(x0, y0), at(x0 + 1, y0), tx), mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx), ty);
}

// Coordinates outside are ignored, unlike in GetPixel. The version is not raised, so call Apply
// once after a batch of writes.
void Texture2D::SetPixel(int x, int y, const Color32& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
}

bool Texture2D::LoadImage(std::span<const uint8_t> png, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        if (error) *error = image.message;
        png_image_free(&image);
        return false;
    }
    if (static_cast<int64_t>(image.width) * static_cast<int64_t>(image.height) > kMaxPixels) {
        if (error) *error = "picture too large";
        png_image_free(&image);
        return false;
    }
    // Must be set before the size and stride macros, which compute from the format.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> buffer(PNG_IMAGE_SIZE(image));
    const auto stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    // A negative stride writes the rows bottom to top.
    if (!png_image_finish_read(&image, nullptr, buffer.data(), -stride, nullptr)) {
        if (error) *error = image.message;
        png_image_free(&image);
        return false;
    }
    // The members are touched only after decoding has succeeded, so a failed load leaves the
    // previous picture whole.
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    pixels_ = std::move(buffer);
    Apply();
    return true;
}

std::shared_ptr<Texture2D> Texture2D::LoadPngFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("Texture2D: cannot read " + file);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto tex = std::make_shared<Texture2D>();
    std::string error;
    // An empty file also ends up here, as it has no PNG header to read.
    if (!tex->LoadImage(bytes, &error)) {
        Debug::LogError("Texture2D: " + file + " is not a readable PNG (" + error + ")");
        return nullptr;
    }
    tex->name = file;
    return tex;
}

}  // namespace engine

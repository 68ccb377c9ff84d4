#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// An RGBA8 picture in memory. Rows run bottom to top (row 0 is the bottom
// of the picture, as texture coordinates count). The renderer uploads it on
// first use and again whenever version() changes (Apply).
class Texture2D : public Asset {
public:
    Texture2D() = default;
    Texture2D(int width, int height, Color32 fill = Color32{0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    const std::vector<uint8_t>& pixels() const { return pixels_; }
    Color32 GetPixel(int x, int y) const;  // clamped to the edges
    // The colour at texture coordinates (u, v), blended from the four
    // nearest texel centres; outside [0, 1] the wrap mode decides.
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, const Color32& c);
    void Resize(int width, int height);
    // Marks the pixels changed for the renderer.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    // Replaces the pixels by a decoded PNG; false (pixels kept) when it does not decode.
    bool LoadImage(std::span<const uint8_t> png, std::string* error = nullptr);
    // Reads a PNG file; null with one logged line when it is missing or broken.
    static std::shared_ptr<Texture2D> LoadPngFile(const std::string& file);

    // Renderer bookkeeping.
    uint32_t gpuHandle = 0;
    uint64_t uploadedVersion = 0;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

}  // namespace engine

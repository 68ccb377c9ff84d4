#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/net/ImageData.h"

namespace engine::net {

// Decodes PNG (libpng) and baseline/progressive JPEG (libjpeg-turbo, see
// JpegDecoder) into RGBA8 pixels.
// Pictures over kMaxPixels are refused before their pixels are decoded.
class ImageDecoder {
public:
    static constexpr std::int64_t kMaxPixels = 4096LL * 4096LL;

    // Nothing on failure, with the reason in `error` when given.
    static std::optional<ImageData> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    static bool LooksLikePng(std::span<const std::uint8_t> bytes);
    static bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);
};

}  // namespace engine::net

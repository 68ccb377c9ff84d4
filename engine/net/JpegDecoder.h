#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/net/ImageData.h"

namespace engine::net {

// Decodes baseline and progressive JPEG (libjpeg-turbo) into RGBA8 pixels.
// Every failure, including a hostile file that trips the library's own
// checks, returns nothing with a reason; nothing is thrown or aborted.
class JpegDecoder {
public:
    static constexpr int kMaxScans = 256;  // progressive files: more is an attack, not a picture
    static constexpr long kMaxWorkingBytes = 256L * 1024L * 1024L;

    static std::optional<ImageData> Decode(std::span<const std::uint8_t> bytes, std::int64_t maxPixels,
                                           std::string& error);
};

}  // namespace engine::net

/*
 * Recognises a picture by its leading bytes, not by a name or declared type, and passes it to
 * libpng or to JpegDecoder. Both routes give tightly packed RGBA rows and share the kMaxPixels
 * limit. PNG decoding reads the header first, so the size is checked before the pixel buffer is
 * allocated.
 */
#include "engine/net/ImageDecoder.h"

#include <png.h>

#include <cstring>

#include "engine/net/JpegDecoder.h"

namespace engine::net {
namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::optional<ImageData> DecodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    png_image image;
    // libpng expects a zeroed structure with its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        SetError(error, std::string("bad PNG: ") + (image.message[0] ? image.message : "cannot decode it"));
        png_image_free(&image);
        return std::nullopt;
    }
    // Multiplying in 64 bits keeps huge header sizes from wrapping past the limit. 4096x4096 is
    // exactly 16777216 and passes; 5000x4000 is 20000000 and is refused.
    const std::int64_t pixels = std::int64_t(image.width) * std::int64_t(image.height);
    if (image.width == 0 || image.height == 0 || pixels > ImageDecoder::kMaxPixels) {
        SetError(error, "PNG of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                            " pixels is too large");
        png_image_free(&image);
        return std::nullopt;
    }
    // The format must be set before PNG_IMAGE_SIZE, which computes from it: 2x3 pixels at 4 bytes
    // give 24.
    image.format = PNG_FORMAT_RGBA;
    ImageData out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means packed rows, top one first. On success this call releases libpng's
    // own state, so no png_image_free follows.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        SetError(error, std::string("bad PNG: ") + (image.message[0] ? image.message : "cannot decode it"));
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

}  // namespace

bool ImageDecoder::LooksLikePng(std::span<const std::uint8_t> bytes) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

bool ImageDecoder::LooksLikeJpeg(std::span<const std::uint8_t> bytes) {
    // The size test comes first so that short input is never indexed.
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

std::optional<ImageData> ImageDecoder::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    if (LooksLikePng(bytes)) return DecodePng(bytes, error);
    if (LooksLikeJpeg(bytes)) {
        std::string why;
        auto image = JpegDecoder::Decode(bytes, kMaxPixels, why);
        if (!image) SetError(error, std::move(why));
        return image;
    }
    SetError(error, "not a PNG or JPEG picture");
    return std::nullopt;
}

}  // namespace engine::net

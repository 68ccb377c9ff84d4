#include "engine/net/ImageDecoder.h"

#include <png.h>

#include <climits>
#include <cstring>
#include <memory>

// JPEG only, with internal linkage so other areas may use stb_image freely.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb/stb_image.h>

namespace engine::net {
namespace {

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::optional<ImageData> DecodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        SetError(error, std::string("bad PNG: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    const std::int64_t pixels = std::int64_t(image.width) * std::int64_t(image.height);
    if (image.width == 0 || image.height == 0 || pixels > ImageDecoder::kMaxPixels) {
        SetError(error, "PNG of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                            " pixels is too large");
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    ImageData out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        SetError(error, std::string("bad PNG: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

struct StbFree {
    void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

std::optional<ImageData> DecodeJpeg(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        SetError(error, "JPEG too large");
        return std::nullopt;
    }
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels)) {
        SetError(error, std::string("bad JPEG: ") + stbi_failure_reason());
        return std::nullopt;
    }
    if (w <= 0 || h <= 0 || std::int64_t(w) * std::int64_t(h) > ImageDecoder::kMaxPixels) {
        SetError(error, "JPEG of " + std::to_string(w) + "x" + std::to_string(h) + " pixels is too large");
        return std::nullopt;
    }
    std::unique_ptr<stbi_uc, StbFree> pixels(stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4));
    if (!pixels) {
        SetError(error, std::string("bad JPEG: ") + stbi_failure_reason());
        return std::nullopt;
    }
    ImageData out;
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels.get(), pixels.get() + size_t(w) * size_t(h) * 4);
    return out;
}

}  // namespace

bool ImageDecoder::LooksLikePng(std::span<const std::uint8_t> bytes) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

bool ImageDecoder::LooksLikeJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

std::optional<ImageData> ImageDecoder::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    if (LooksLikePng(bytes)) return DecodePng(bytes, error);
    if (LooksLikeJpeg(bytes)) return DecodeJpeg(bytes, error);
    SetError(error, "not a PNG or JPEG picture");
    return std::nullopt;
}

}  // namespace engine::net

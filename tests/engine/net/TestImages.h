/*
 * Makes small RGBA patterns and encodes them as PNG in memory, so a test can compare decoded
 * pixels with TestPixels of the same size.
 */
#pragma once
#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace moto_test {

// A recognisable RGBA pattern: every pixel different, alpha varying.
inline std::vector<std::uint8_t> TestPixels(int w, int h) {
    std::vector<std::uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are packed without padding: in a 3-wide picture, pixel (1, 1) starts at (3 + 1)
            // * 4 = 16.
            std::uint8_t* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = std::uint8_t(x * 40);
            p[1] = std::uint8_t(y * 60);
            p[2] = std::uint8_t(x + y);
            p[3] = std::uint8_t(255 - x * 10);
        }
    return rgba;
}

// TestPixels(w, h) as a PNG file.
inline std::vector<std::uint8_t> MakePng(int w, int h) {
    const auto pixels = TestPixels(w, h);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer, this call only reports the size needed; the second one writes. A row stride
    // of 0 means tightly packed rows.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::vector<std::uint8_t> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
    out.resize(size);
    return out;
}

}  // namespace moto_test

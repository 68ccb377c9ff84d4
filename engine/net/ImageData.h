#pragma once
#include <cstdint>
#include <vector>

namespace engine::net {

// A decoded picture: rows top to bottom, 4 bytes (R, G, B, A) per pixel.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine::net

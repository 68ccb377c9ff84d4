// Pictures from files and servers: PNG (libpng) and JPEG (libjpeg-turbo).
#include <span>

#include "FuzzSupport.h"
#include "engine/net/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto image = engine::net::ImageDecoder::Decode(std::span<const std::uint8_t>(data, size), &error);
    if (!image && error.empty()) __builtin_trap();  // every failure has a reason
    return 0;
}

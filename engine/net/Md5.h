#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// MD5 digests as 32 lower-case hexadecimal digits (request signatures, cache
// file names). Not for anything that needs to resist an attacker.
class Md5 {
public:
    static std::string Hex(std::string_view bytes);
    static std::string Hex(std::span<const std::uint8_t> bytes);
};

// `length` characters from [0-9A-Za-z], from the system's secure random source.
std::string RandomText(std::size_t length);

}  // namespace engine

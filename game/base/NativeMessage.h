#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Strict reading of native-message arguments: values joined by "#%#".
class NativeMessage {
public:
    // Every piece of `value` split at "#%#" (empty pieces included).
    static std::vector<std::string> Split(std::string_view value, std::string_view separator = "#%#");
    // The pieces when there are exactly `count` of them.
    static std::optional<std::vector<std::string>> SplitExactly(std::string_view value, size_t count,
                                                                std::string_view separator = "#%#");
    // A 32-bit decimal integer spanning the whole text: an optional "-" and
    // digits only (no spaces, no "+", no fraction).
    static std::optional<int32_t> ParseInt(std::string_view text);
};

#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The engine's command-line flags. Parse never throws: every bad value or
// combination becomes one readable line in `errors`.
struct CommandLine {
    static constexpr double kMaxSeconds = 1e6;

    bool headless = false;
    bool help = false;
    bool verbose = false;
    std::optional<int> frames;
    std::optional<float> seconds;
    std::string dataDir;
    std::string language;
    std::string screenshot;
    std::string assetRoot;
    uint32_t seed = 0;
    int width = 720;
    int height = 1280;
    std::vector<std::string> errors;

    static CommandLine Parse(int argc, const char* const* argv);
    static std::string Usage(const std::string& program);
};

}  // namespace engine

#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The game's command-line flags.
struct CommandLine {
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

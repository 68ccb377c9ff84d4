#include "engine/core/CommandLine.h"

#include <charconv>
#include <cstdint>

namespace engine {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        try {
            size_t used = 0;
            double v = std::stod(text, &used);
            if (used != text.size() || !(v >= 0)) return false;
            out = static_cast<T>(v);
            return true;
        } catch (...) {
            return false;
        }
    } else {
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && p == text.data() + text.size();
    }
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* flag) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                c.errors.push_back(std::string(flag) + " needs a value");
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (a == "--headless") {
            c.headless = true;
        } else if (a == "--help" || a == "-h") {
            c.help = true;
        } else if (a == "--verbose") {
            c.verbose = true;
        } else if (a == "--frames") {
            if (auto v = value("--frames")) {
                int n = 0;
                if (ParseNumber(*v, n) && n >= 0)
                    c.frames = n;
                else
                    c.errors.push_back("--frames needs a whole number, got \"" + *v + "\"");
            }
        } else if (a == "--seconds") {
            if (auto v = value("--seconds")) {
                float s = 0;
                if (ParseNumber(*v, s))
                    c.seconds = s;
                else
                    c.errors.push_back("--seconds needs a number, got \"" + *v + "\"");
            }
        } else if (a == "--seed") {
            if (auto v = value("--seed")) {
                uint32_t s = 0;
                if (ParseNumber(*v, s))
                    c.seed = s;
                else
                    c.errors.push_back("--seed needs a whole number, got \"" + *v + "\"");
            }
        } else if (a == "--size") {
            if (auto v = value("--size")) {
                auto x = v->find('x');
                int w = 0, h = 0;
                if (x != std::string::npos && ParseNumber(v->substr(0, x), w) && ParseNumber(v->substr(x + 1), h) &&
                    w > 0 && h > 0) {
                    c.width = w;
                    c.height = h;
                } else {
                    c.errors.push_back("--size needs WIDTHxHEIGHT, got \"" + *v + "\"");
                }
            }
        } else if (a == "--data-dir") {
            if (auto v = value("--data-dir")) c.dataDir = *v;
        } else if (a == "--language") {
            if (auto v = value("--language")) c.language = *v;
        } else if (a == "--screenshot") {
            if (auto v = value("--screenshot")) c.screenshot = *v;
        } else if (a == "--assets") {
            if (auto v = value("--assets")) c.assetRoot = *v;
        } else {
            c.errors.push_back("unknown flag \"" + a + "\"");
        }
    }
    return c;
}

std::string CommandLine::Usage(const std::string& program) {
    return "usage: " + program +
           " [flags]\n"
           "  --headless          run without a window, on the virtual clock\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of game time\n"
           "  --data-dir DIR      player data folder (default: $XDG_DATA_HOME/moto)\n"
           "  --language NAME     system language override (English, ChineseSimplified, ...)\n"
           "  --screenshot PATH   write a PNG of the window after the last frame\n"
           "  --size WxH          window size (default 720x1280)\n"
           "  --assets DIR        asset folder (default: the source tree's assets/)\n"
           "  --seed N            seed the random source\n"
           "  --verbose           debug-level log lines\n"
           "  --help              this text\n";
}

}  // namespace engine

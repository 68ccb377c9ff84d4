/*
 * Turns the argument list into a CommandLine value in one left-to-right pass. A flag that takes a
 * value pulls the next argument through a small helper, checks it with a strict number parser or a
 * lookup, and stores it only when it is valid. Problems are collected as text and parsing goes on,
 * so one run can report several. Rules that involve more than one flag are checked after the pass,
 * which makes the order of flags irrelevant to them.
 */
#include "engine/core/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/Application.h"

namespace engine {
namespace {

// Whole decimal numbers only: no sign, no hex, nothing after the digits.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    // from_chars accepts a leading minus for signed types, so the first character is checked here
    // to refuse "-5".
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // A number too large for T sets ec, and "12abc" stops at the "a" before the end. In that
    // second case out already holds 12, so callers may use it only when this returns true.
    return ec == std::errc() && p == text.data() + text.size();
}

// A plain decimal number of seconds ("2", "0.5", "1.5e2"), finite and in
// [0, kMaxSeconds]: no hex, no "inf" or "nan", nothing after the number.
bool ParseSeconds(const std::string& text, float& out) {
    // Requiring a digit or a point first keeps out signs, "inf" and "nan".
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) return false;
    // Signs are let through for exponents such as "1e-3". A misplaced one, as in "1-2", passes
    // this loop but stops from_chars early, and the end check below refuses it.
    for (char ch : text)
        if (!(std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == 'e' || ch == 'E' || ch == '-' ||
              ch == '+'))
            return false;
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc() || p != text.data() + text.size()) return false;
    // Compared as a double before narrowing to float, so the limit is exact: "1e6" is accepted and
    // "1000001" is not.
    if (!std::isfinite(v) || v < 0 || v > CommandLine::kMaxSeconds) return false;
    out = static_cast<float>(v);
    return true;
}

std::string LanguageList() {
    std::string out;
    for (const auto& name : Application::KnownLanguages()) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// The checks are independent, so --screenshot with --headless and no --frames gives two errors.
// The frames test asks whether a value was given, so "--frames 0" satisfies it.
void CheckCombinations(CommandLine& c) {
    if (!c.screenshot.empty() && c.headless)
        c.errors.push_back("--screenshot needs a window and cannot be used with --headless");
    if (!c.screenshot.empty() && !c.frames)
        c.errors.push_back("--screenshot needs --frames N: the picture is taken after the last frame");
}

}  // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine c;
    // Starts at 1 because argv[0] is the program name. When a flag is repeated, the last valid
    // value stays.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Captures i by reference, so taking the value also moves the loop past it. The next
        // argument is taken whatever it looks like: "--frames --headless" reports "--headless" as
        // a bad number and leaves headless off.
        auto value = [&](const char* flag) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                c.errors.push_back(std::string(flag) + " needs a value");
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        // An empty value, as a shell passes for a quoted unset variable, gets its own error,
        // because an empty string in these fields looks the same as a flag that was not given.
        auto nonEmpty = [&](const char* flag, const char* what) -> std::optional<std::string> {
            auto v = value(flag);
            if (v && v->empty()) {
                c.errors.push_back(std::string(flag) + " needs " + what + ", got an empty text");
                return std::nullopt;
            }
            return v;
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
                if (ParseWhole(*v, n))
                    c.frames = n;
                else
                    c.errors.push_back("--frames needs a whole number, got \"" + *v + "\"");
            }
        } else if (a == "--seconds") {
            if (auto v = value("--seconds")) {
                float s = 0;
                // The limit is cast to int for the message so that it prints as 1000000 without
                // decimals.
                if (ParseSeconds(*v, s))
                    c.seconds = s;
                else
                    c.errors.push_back("--seconds needs a plain number of seconds from 0 to " +
                                       std::to_string(static_cast<int>(kMaxSeconds)) + ", got \"" + *v + "\"");
            }
        } else if (a == "--seed") {
            if (auto v = value("--seed")) {
                // The unsigned 32-bit type sets the range: 4294967295 is accepted and 4294967296
                // is refused.
                uint32_t s = 0;
                if (ParseWhole(*v, s))
                    c.seed = s;
                else
                    c.errors.push_back("--seed needs a whole number, got \"" + *v + "\"");
            }
        } else if (a == "--size") {
            if (auto v = value("--size")) {
                auto x = v->find('x');
                int w = 0, h = 0;
                // Splits at the first "x", so "1280x720" gives 1280 and 720, while "1280x720x2"
                // fails on "720x2". Width and height are stored together, so a bad half leaves
                // both unchanged.
                if (x != std::string::npos && ParseWhole(v->substr(0, x), w) && ParseWhole(v->substr(x + 1), h) &&
                    w > 0 && h > 0) {
                    c.width = w;
                    c.height = h;
                } else {
                    c.errors.push_back("--size needs WIDTHxHEIGHT, got \"" + *v + "\"");
                }
            }
        } else if (a == "--data-dir") {
            if (auto v = nonEmpty("--data-dir", "a folder")) c.dataDir = *v;
        } else if (a == "--language") {
            if (auto v = nonEmpty("--language", "a language name")) {
                // Stores the listed spelling and not the typed one, so later comparisons can be
                // exact.
                if (auto known = Application::KnownLanguage(*v))
                    c.language = *known;
                else
                    c.errors.push_back("--language does not know \"" + *v + "\"; known: " + LanguageList());
            }
        } else if (a == "--screenshot") {
            if (auto v = nonEmpty("--screenshot", "a file path")) c.screenshot = *v;
        } else if (a == "--assets") {
            if (auto v = nonEmpty("--assets", "a folder")) c.assetRoot = *v;
        } else {
            c.errors.push_back("unknown flag \"" + a + "\"");
        }
    }
    CheckCombinations(c);
    return c;
}

// The window size printed here repeats the default width and height of CommandLine and has to
// change with them.
std::string CommandLine::Usage(const std::string& program) {
    return "usage: " + program +
           " [flags]\n"
           "  --headless          run without a window, on the virtual clock\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds (game time headless, real time in a window)\n"
           "  --data-dir DIR      player data folder (default: $XDG_DATA_HOME/moto)\n"
           "  --language NAME     system language override (English, ChineseSimplified, ...)\n"
           "  --screenshot PATH   write a PNG of the window after the last frame (needs --frames and a window)\n"
           "  --size WxH          window size (default 720x1280)\n"
           "  --assets DIR        asset folder (default: the source tree's assets/)\n"
           "  --seed N            seed the random source\n"
           "  --verbose           debug-level log lines\n"
           "  --help              this text\n";
}

}  // namespace engine

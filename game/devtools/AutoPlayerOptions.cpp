/*
 * Parses the automatic player's flags out of the argument list and checks that they make sense
 * together. Take removes switches first, then flags with a value, and stops at the first error,
 * when args and out may already be partly changed. Only after parsing does it compare flags with
 * each other, so their order on the command line does not matter.
 */
#include "devtools/AutoPlayerOptions.h"

#include <algorithm>
#include <charconv>

namespace {

// Removes the first match only; a repeated switch stays in args.
bool TakeSwitch(std::vector<std::string>& args, const char* name) {
    auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end()) return false;
    args.erase(it);
    return true;
}

// -1: absent, 0: missing value, 1: taken.
int TakeValue(std::vector<std::string>& args, const char* name, std::string& value) {
    auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end()) return -1;
    // The flag is left in args here, as the caller turns 0 into an error.
    if (it + 1 == args.end()) return 0;
    value = *(it + 1);
    args.erase(it, it + 2);
    return 1;
}

template <class T>
bool Number(const std::string& text, T& out) {
    // The whole text must be used up, so "12x" fails, as does a value too large for T.
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// stof throws on text that is no number or is out of range; the length check refuses trailing text
// such as "10s".
bool Positive(const std::string& text, float& out) {
    try {
        size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size() && out > 0;
    } catch (...) {
        return false;
    }
}

}  // namespace

// The same four names AutoPlayerLevels has lists for; keep the two in step.
bool AutoPlayerOptions::IsMode(const std::string& mode) {
    return mode == "normal" || mode == "challenge" || mode == "newyear" || mode == "challenge_boss";
}

bool AutoPlayerOptions::Take(std::vector<std::string>& args, AutoPlayerOptions& out, std::string& error) {
    out.headless = std::find(args.begin(), args.end(), "--headless") != args.end();
    out.one = TakeSwitch(args, "--autoplay");
    out.all = TakeSwitch(args, "--autoplay-all");
    out.list = TakeSwitch(args, "--autoplay-list");
    out.verbose = TakeSwitch(args, "--autoplay-verbose");
    std::string text;
    // The comma operator sets the error and then returns false. An absent flag gives -1, which
    // passes and keeps the default.
    if (TakeValue(args, "--level", out.level) == 0) return error = "--level needs a level key", false;
    if (int r = TakeValue(args, "--mode", out.mode); r == 0 || (r == 1 && !IsMode(out.mode)))
        return error = "--mode needs normal, challenge, newyear or challenge_boss", false;
    if (int r = TakeValue(args, "--autoplay-sample", text); r == 0 || (r == 1 && (!Number(text, out.sample) || out.sample < 1)))
        return error = "--autoplay-sample needs a count of levels", false;
    if (int r = TakeValue(args, "--autoplay-jobs", text); r == 0 || (r == 1 && (!Number(text, out.jobs) || out.jobs < 1)))
        return error = "--autoplay-jobs needs a count", false;
    if (int r = TakeValue(args, "--autoplay-hang", text); r == 0 || (r == 1 && !Positive(text, out.hangSeconds)))
        return error = "--autoplay-hang needs a number of game seconds", false;
    // Only looked at, not removed, because the engine reads the flag as well.
    auto seed = std::find(args.begin(), args.end(), "--seed");
    if (seed != args.end() && seed + 1 != args.end() && !Number(*(seed + 1), out.seed))
        return error = "--seed needs a number", false;
    if (out.one && out.all) return error = "--autoplay and --autoplay-all exclude each other", false;
    if (!out.any() && (!out.level.empty() || out.mode != "normal"))
        return error = "--level and --mode go with --autoplay", false;
    return true;
}

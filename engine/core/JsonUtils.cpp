#include "engine/core/JsonUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Depth of the deepest array/object nesting, strings skipped.
int MaxNesting(std::string_view text) {
    // Brackets inside strings must not count, so the scan follows quotes and backslash escapes: in
    // ["a\"["] the escaped quote does not end the string, the inner bracket is skipped and the
    // result is 1. Surplus closing brackets can push the depth below zero; the parser rejects such
    // text afterwards.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}') --depth;
    }
    return deepest;
}

// Up to ~60 printable characters around `at`.
std::string Excerpt(std::string_view text, size_t at) {
    const size_t before = 30, length = 60;
    // With at = 100 the excerpt starts at byte 70 and ends at byte 129 at the latest.
    size_t start = at > before ? at - before : 0;
    // substr throws when the start lies past the end, so the start is held to the text's size.
    if (start > text.size()) start = text.size();
    std::string out;
    for (char c : text.substr(start, length)) {
        unsigned char u = static_cast<unsigned char>(c);
        // Line breaks and other control characters become spaces, which keeps the excerpt on one
        // log line.
        out += (u < 0x20 || u == 0x7f) ? ' ' : c;
    }
    return out;
}

std::string SourcePart(std::string_view source) {
    return source.empty() ? std::string() : " (" + std::string(source) + ")";
}

// A non-object, a missing key and an explicit null all give nullptr, which is why the getters
// return the default for them without a warning. The pointer refers into `object` and holds only
// as long as that entry does.
const Json* Find(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(std::string(key));
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

void WarnType(std::string_view key, const Json& value, std::string_view wanted) {
    Debug::LogWarning("JsonUtils: \"" + std::string(key) + "\" is not " + std::string(wanted) + " (" +
                      std::string(value.type_name()) + " " + Excerpt(JsonUtils::ScalarToText(value), 0) +
                      "), using the default");
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// from_chars accepts neither leading blanks nor a plus sign, so both are removed first. The number
// must use up the whole remaining text: " +12 " gives 12, while "12px", an empty string and a
// value too large for T give nothing.
template <typename T>
std::optional<T> ParseNumber(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Json> JsonUtils::Parse(std::string_view text, std::string_view source) {
    // Exactly kMaxDepth levels still pass; one more is refused before any tree is built.
    if (MaxNesting(text) > kMaxDepth) {
        Debug::LogError("JsonUtils: JSON nested deeper than " + std::to_string(kMaxDepth) + " levels" +
                        SourcePart(source) + ", refused");
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // The parser counts bytes from 1 and reports 0 when it has no position, hence the shift to
        // a zero-based index.
        Debug::LogError("JsonUtils: cannot parse JSON" + SourcePart(source) + ": " + e.what() + " near \"" +
                        Excerpt(text, e.byte > 0 ? e.byte - 1 : 0) + "\"");
    } catch (const std::exception& e) {
        Debug::LogError("JsonUtils: cannot parse JSON" + SourcePart(source) + ": " + e.what());
    }
    return std::nullopt;
}

bool JsonUtils::IsInteger(const Json& value) { return value.is_number_integer(); }

std::optional<std::int64_t> JsonUtils::ToInt64(const Json& value) {
    // Must come before the is_number_integer test, which is also true for unsigned numbers; a
    // value above the int64 maximum would otherwise skip this range check.
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        double d = value.get<double>();
        // Whole reals within range (5.0) count; 5.5 does not.
        if (!std::isfinite(d) || d != std::trunc(d) || d < -9.2233720368547758e18 || d >= 9.2233720368547758e18)
            return std::nullopt;
        // The cast is defined because of the bounds above: -2^63 itself fits, but 2^63 is one more
        // than int64 can hold, so the upper test is >=.
        return static_cast<std::int64_t>(d);
    }
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        // Integer parsing goes first to keep every digit, since a double is exact only up to 2^53.
        // Other spellings are wrapped as a real and take the branch above: "5.0" gives 5, "1e3"
        // gives 1000, "5.5" nothing.
        if (auto i = ParseNumber<std::int64_t>(s)) return i;
        if (auto d = ParseNumber<double>(s)) return ToInt64(Json(*d));
    }
    return std::nullopt;
}

std::optional<double> JsonUtils::ToDouble(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        auto d = ParseNumber<double>(value.get_ref<const std::string&>());
        // from_chars also reads "inf" and "nan", which are turned away here.
        if (d && std::isfinite(*d)) return d;
    }
    return std::nullopt;
}

// Only 0 and 1 count as integers, and the words match in any letter case. The number 2, the real
// 1.0 and "yes" give nothing.
std::optional<bool> JsonUtils::ToBool(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) {
        auto i = ToInt64(value);
        if (i && (*i == 0 || *i == 1)) return *i == 1;
        return std::nullopt;
    }
    if (value.is_string()) {
        std::string s(Trim(value.get_ref<const std::string&>()));
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (s == "true" || s == "1") return true;
        if (s == "false" || s == "0") return false;
    }
    return std::nullopt;
}

int JsonUtils::GetInt(const Json& object, std::string_view key, int def) {
    const Json* v = Find(object, key);
    if (!v) return def;
    auto i = ToInt64(*v);
    // The conversion works in 64 bits, so the int range is checked separately: 3000000000 converts
    // but still yields the default.
    if (!i || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) {
        WarnType(key, *v, "a 32-bit integer");
        return def;
    }
    return static_cast<int>(*i);
}

std::int64_t JsonUtils::GetInt64(const Json& object, std::string_view key, std::int64_t def) {
    const Json* v = Find(object, key);
    if (!v) return def;
    auto i = ToInt64(*v);
    if (!i) {
        WarnType(key, *v, "a 64-bit integer");
        return def;
    }
    return *i;
}

float JsonUtils::GetFloat(const Json& object, std::string_view key, float def) {
    const Json* v = Find(object, key);
    if (!v) return def;
    auto d = ToDouble(*v);
    // A finite double such as 1e39 is beyond float's range, so it is refused before the cast.
    if (!d || std::fabs(*d) > std::numeric_limits<float>::max()) {
        WarnType(key, *v, "a number");
        return def;
    }
    return static_cast<float>(*d);
}

double JsonUtils::GetDouble(const Json& object, std::string_view key, double def) {
    const Json* v = Find(object, key);
    if (!v) return def;
    auto d = ToDouble(*v);
    if (!d) {
        WarnType(key, *v, "a number");
        return def;
    }
    return *d;
}

bool JsonUtils::GetBool(const Json& object, std::string_view key, bool def) {
    const Json* v = Find(object, key);
    if (!v) return def;
    auto b = ToBool(*v);
    if (!b) {
        WarnType(key, *v, "a bool");
        return def;
    }
    return *b;
}

std::string JsonUtils::GetString(const Json& object, std::string_view key, std::string_view def) {
    const Json* v = Find(object, key);
    if (!v) return std::string(def);
    // Objects and arrays are refused here because ScalarToText would otherwise return their JSON
    // as the string.
    if (v->is_structured()) {
        WarnType(key, *v, "a string");
        return std::string(def);
    }
    return ScalarToText(*v);
}

std::string JsonUtils::ScalarToText(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return {};
        case Json::value_t::string: return value.get<std::string>();
        case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case Json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
        case Json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
        case Json::value_t::number_float: {
            char buffer[32];
            // to_chars without a precision writes the shortest text that reads back as the same
            // double, so 5.0 becomes "5". That takes at most 24 characters, which the buffer
            // holds.
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
            if (ec != std::errc()) return {};
            return std::string(buffer, end);
        }
        default: return Dump(value);
    }
}

std::string JsonUtils::Dump(const Json& value, bool pretty) {
    try {
        // An indent of -1 selects the compact form, and the false leaves non-ASCII characters
        // unescaped.
        return value.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("JsonUtils: cannot write JSON: ") + e.what());
        return {};
    }
}

}  // namespace engine

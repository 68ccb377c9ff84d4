#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace engine {

// Helpers around engine::Json that never throw into game code.
//
// Typed reads (GetInt ... GetString) look up `key` in an object and return
// `def` when the key is missing or null (silently) or when the value does not
// fit the type (with a warning). Numbers in strings ("12", "0.5", "true") are
// accepted, since servers and hand-written files mix both.
class JsonUtils {
public:
    // Nothing on malformed text; logs the reason with a short excerpt near
    // the fault (never the whole text). `source` names the text in the log.
    static std::optional<Json> Parse(std::string_view text, std::string_view source = {});

    // True for integer numbers (signed or unsigned), false for reals.
    static bool IsInteger(const Json& value);

    static int GetInt(const Json& object, std::string_view key, int def = 0);
    static std::int64_t GetInt64(const Json& object, std::string_view key, std::int64_t def = 0);
    static float GetFloat(const Json& object, std::string_view key, float def = 0.0f);
    static double GetDouble(const Json& object, std::string_view key, double def = 0.0);
    static bool GetBool(const Json& object, std::string_view key, bool def = false);
    // Strings as they are; numbers and bools as ScalarToText.
    static std::string GetString(const Json& object, std::string_view key, std::string_view def = {});

    // Conversions of one value (nothing when it does not fit).
    static std::optional<std::int64_t> ToInt64(const Json& value);
    static std::optional<double> ToDouble(const Json& value);
    static std::optional<bool> ToBool(const Json& value);

    // Any scalar as text: strings as they are, integers without ".0", reals in
    // shortest round-trip form, "true"/"false", null as "". Objects and arrays
    // give their compact JSON.
    static std::string ScalarToText(const Json& value);

    // Compact (no spaces) or pretty (two-space indent) JSON; invalid UTF-8 in
    // strings is replaced rather than thrown.
    static std::string Dump(const Json& value, bool pretty = false);

    // Nesting deeper than this is refused by Parse.
    static constexpr int kMaxDepth = 256;
};

}  // namespace engine

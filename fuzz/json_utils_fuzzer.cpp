// The JSON utilities: parse with the depth cap, read typed fields, dump.
#include "FuzzSupport.h"
#include "engine/core/JsonUtils.h"

// Typed reads have their results discarded, so they only have to survive the input; the one
// checked property is that dumped text parses again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    moto_fuzz::QuietLog();
    const auto doc = engine::JsonUtils::Parse(moto_fuzz::Text(data, size), "fuzz");
    if (!doc) return 0;
    using engine::JsonUtils;
    // The document may be an array or a scalar here, so the getters also meet values that have no
    // keys.
    for (const char* key : {"a", "b", "n", ""}) {
        (void)JsonUtils::GetInt(*doc, key);
        (void)JsonUtils::GetInt64(*doc, key);
        (void)JsonUtils::GetFloat(*doc, key);
        (void)JsonUtils::GetDouble(*doc, key);
        (void)JsonUtils::GetBool(*doc, key);
        (void)JsonUtils::GetString(*doc, key);
    }
    // Only containers are walked, giving array elements or object member values to the converters.
    if (doc->is_array() || doc->is_object())
        for (const auto& v : *doc) {
            (void)JsonUtils::ToInt64(v);
            (void)JsonUtils::ToDouble(v);
            (void)JsonUtils::ToBool(v);
            (void)JsonUtils::ScalarToText(v);
        }
    const std::string text = JsonUtils::Dump(*doc);
    if (!JsonUtils::Parse(text, "fuzz-again")) __builtin_trap();  // a dump must read back
    return 0;
}

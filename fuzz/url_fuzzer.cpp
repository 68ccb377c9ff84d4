// URL utilities: escaping round trips, query building, secret redaction.
#include <string>

#include "FuzzSupport.h"
#include "engine/net/UrlUtil.h"

// Runs one input through the URL helpers; the escape and unescape pair has its result checked,
// while the other calls are made just to see that they return without a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::UrlUtil;
    const std::string_view text = moto_fuzz::Text(data, size);
    const std::string escaped = UrlUtil::EscapeDataString(text);
    if (UrlUtil::UnescapeDataString(escaped) != text) __builtin_trap();  // escaping must round-trip
    (void)UrlUtil::UnescapeDataString(text);
    (void)UrlUtil::EscapePath(text);
    // An input of one byte gives an empty key and puts that byte in both values.
    const std::string half(text.substr(0, size / 2));
    const std::string rest(text.substr(size / 2));
    (void)UrlUtil::AppendQuery(text, {{half, rest}, {"sign", rest}});
    (void)UrlUtil::RedactUrl(text);
    (void)UrlUtil::IsSecretKey(text);
    (void)UrlUtil::HasHttpScheme(text);
    return 0;
}

#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

// URL text helpers (RFC 3986).
class UrlUtil {
public:
    // Percent-encodes every byte outside the unreserved set A-Z a-z 0-9 - . _ ~
    // with upper-case hex; UTF-8 text is encoded byte by byte.
    static std::string EscapeDataString(std::string_view text);
    // Like EscapeDataString but keeps '/' (a relative file path in a URL).
    static std::string EscapePath(std::string_view path);
    // Decodes %XX sequences; malformed ones stay as they are. '+' stays '+'.
    static std::string UnescapeDataString(std::string_view text);

    // "k1=v1&k2=v2" in the given order, keys and values escaped.
    static std::string BuildQuery(const QueryPairs& pairs);
    // url + "?" or "&" + BuildQuery(pairs) (before any "#fragment").
    static std::string AppendQuery(std::string_view url, const QueryPairs& pairs);

    // The URL fit for the log: values of secret-looking query keys (sign,
    // signature, key, token, secret, password, appkey, access_token, ... and
    // keys ending in _key, _token, _secret, _sign) and any user:password part
    // become "***".
    static std::string RedactUrl(std::string_view url);
    static bool IsSecretKey(std::string_view key);

    // True for "http://..." and "https://..." (scheme case-insensitive).
    static bool HasHttpScheme(std::string_view url);
};

}  // namespace engine

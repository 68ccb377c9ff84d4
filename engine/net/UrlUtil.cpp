/*
 * Escapes and unescapes URL text, builds query strings and masks credentials in URLs. Escaping
 * works byte by byte, and BuildQuery and AppendQuery rely on it so that keys and values cannot
 * introduce separators of their own. RedactUrl copies a URL piece by piece and asks IsSecretKey
 * about each parameter, which unescapes the key first so that an encoded name is still recognised.
 */
#include "engine/net/UrlUtil.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

// Takes an unsigned char because isalnum is undefined for negative values, which bytes above 127
// could otherwise become.
bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

// Each other byte becomes '%' and two upper-case digits: a space gives "%20". With keepSlash the
// separators of a path survive.
std::string Escape(std::string_view text, bool keepSlash) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c) || (keepSlash && c == '/')) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0f];
        }
    }
    return out;
}

// Returns -1 for a character that is not a hexadecimal digit; UnescapeDataString relies on that to
// reject bad sequences.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

std::string UrlUtil::EscapeDataString(std::string_view text) { return Escape(text, false); }

std::string UrlUtil::EscapePath(std::string_view path) { return Escape(path, true); }

// An incomplete or invalid sequence is kept as it stands, so "%4" and "%zz" come out unchanged
// while "%41" gives "A". A '+' also stays a '+', not a space.
std::string UrlUtil::UnescapeDataString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string UrlUtil::BuildQuery(const QueryPairs& pairs) {
    std::string out;
    for (const auto& [key, value] : pairs) {
        // Testing the output is enough to place separators, since even an empty key and value have
        // already added '='.
        if (!out.empty()) out += '&';
        out += EscapeDataString(key);
        out += '=';
        out += EscapeDataString(value);
    }
    return out;
}

// The query has to go before the fragment: adding k=v to "a?x=1#f" gives "a?x=1&k=v#f". A base
// already ending in '?' or '&' gets no second separator.
std::string UrlUtil::AppendQuery(std::string_view url, const QueryPairs& pairs) {
    if (pairs.empty()) return std::string(url);
    const size_t hash = url.find('#');
    std::string_view base = url.substr(0, hash);
    std::string out(base);
    if (base.find('?') == std::string_view::npos) out += '?';
    else if (!base.empty() && base.back() != '?' && base.back() != '&') out += '&';
    out += BuildQuery(pairs);
    if (hash != std::string_view::npos) out += url.substr(hash);
    return out;
}

bool UrlUtil::IsSecretKey(std::string_view key) {
    static const std::array<std::string_view, 20> names = {
        "sign",     "signature", "sig",        "key",          "token",        "secret",  "password",
        "passwd",   "pwd",       "appkey",     "app_key",      "apikey",       "api_key", "access_token",
        "refresh_token", "auth", "authorization", "session",   "sessionid",    "app_secret"};
    // Unescaping and lowering the key lets "Api%5FKey" match "api_key".
    const std::string k = Lower(UnescapeDataString(key));
    if (std::find(names.begin(), names.end(), k) != names.end()) return true;
    // Each suffix starts with an underscore, so "user_token" matches but "monkey" does not.
    for (std::string_view suffix : {"_key", "_token", "_secret", "_sign", "_signature", "_password"})
        if (EndsWith(k, suffix)) return true;
    return false;
}

std::string UrlUtil::RedactUrl(std::string_view url) {
    std::string out;
    // user:password@ in the authority.
    size_t authority = url.find("://");
    size_t pos = 0;
    if (authority != std::string_view::npos) {
        authority += 3;
        size_t end = url.find_first_of("/?#", authority);
        if (end == std::string_view::npos) end = url.size();
        // The last '@' before the path, query or fragment ends the user part, so a password
        // containing '@' is masked whole.
        size_t at = url.substr(authority, end - authority).rfind('@');
        out += url.substr(0, authority);
        if (at != std::string_view::npos) {
            out += "***";
            // Copying resumes at the '@' itself, which stays in the output.
            pos = authority + at;
        } else {
            pos = authority;
        }
    }
    const size_t query = url.find('?', pos);
    if (query == std::string_view::npos) {
        out += url.substr(pos);
        return out;
    }
    out += url.substr(pos, query + 1 - pos);
    size_t fragment = url.find('#', query);
    std::string_view params = url.substr(query + 1, fragment == std::string_view::npos ? std::string_view::npos
                                                                                       : fragment - query - 1);
    size_t start = 0;
    // Using <= lets a trailing '&' yield one last empty pair; `start` then passes the end and the
    // loop stops.
    while (start <= params.size()) {
        size_t amp = params.find('&', start);
        if (amp == std::string_view::npos) amp = params.size();
        std::string_view pair = params.substr(start, amp - start);
        size_t eq = pair.find('=');
        std::string_view key = pair.substr(0, eq);
        // A parameter without '=' has no value to mask and is copied as it is.
        if (eq != std::string_view::npos && IsSecretKey(key)) {
            out += key;
            out += "=***";
        } else {
            out += pair;
        }
        if (amp < params.size()) out += '&';
        start = amp + 1;
    }
    if (fragment != std::string_view::npos) out += url.substr(fragment);
    return out;
}

bool UrlUtil::HasHttpScheme(std::string_view url) {
    const std::string lower = Lower(url.substr(0, 8));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

}  // namespace engine

/*
 * Pins down the exact output of the URL helpers, the MD5 digest and the random text generator.
 * Most tests walk a table of inputs and expected strings and print the input when a row fails. The
 * URL tests cover escaping both ways, building and appending queries, hiding secrets and
 * recognising web schemes; the random text has no fixed result, so it is checked for length,
 * character set and variety.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/net/Md5.h"
#include "engine/net/UrlUtil.h"

using engine::UrlUtil;

namespace {

TEST(UrlUtilEscape, EscapeDataStringTable) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {" ", "%20"},
        {"a+b", "a%2Bb"},
        {"a&b=c", "a%26b%3Dc"},
        {"/?#[]@", "%2F%3F%23%5B%5D%40"},
        {"!$'()*,;:", "%21%24%27%28%29%2A%2C%3B%3A"},
        {"%", "%25"},
        {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"名字", "%E5%90%8D%E5%AD%97"},
        {"é", "%C3%A9"},
        {"\n\t", "%0A%09"},
    };
    // Each row is checked in both directions, so what is escaped must come back unchanged. Text
    // outside ASCII is escaped byte by byte from its UTF-8 form.
    for (const auto& c : cases) {
        EXPECT_EQ(UrlUtil::EscapeDataString(c.in), c.out) << c.in;
        EXPECT_EQ(UrlUtil::UnescapeDataString(c.out), c.in) << c.out;
    }
    // The length is given because a zero byte would otherwise end the string. The 0xff byte shows
    // that input need not be valid UTF-8.
    EXPECT_EQ(UrlUtil::EscapeDataString(std::string("\0\xff", 2)), "%00%FF");
    // EscapePath keeps '/' as a separator, where EscapeDataString turns it into %2F.
    EXPECT_EQ(UrlUtil::EscapePath("ChannelProfile/渠道 1/productInfo.json"),
              "ChannelProfile/%E6%B8%A0%E9%81%93%201/productInfo.json");
}

TEST(UrlUtilEscape, UnescapeLeavesMalformedSequences) {
    EXPECT_EQ(UrlUtil::UnescapeDataString("100%"), "100%");
    EXPECT_EQ(UrlUtil::UnescapeDataString("%4"), "%4");
    // A bad sequence is copied as it stands and decoding goes on behind it, so %41 still becomes
    // A.
    EXPECT_EQ(UrlUtil::UnescapeDataString("%zz%41"), "%zzA");
    // Plus stays plus: this is not form decoding, where it would mean a space.
    EXPECT_EQ(UrlUtil::UnescapeDataString("a+b"), "a+b");
}

TEST(UrlUtilQuery, BuildsInOrderAndAppends) {
    const engine::QueryPairs pairs = {{"package_id", "com.tovu.moto"}, {"time", "1700000000"}, {"name", "a b&c"}};
    EXPECT_EQ(UrlUtil::BuildQuery(pairs), "package_id=com.tovu.moto&time=1700000000&name=a%20b%26c");
    EXPECT_EQ(UrlUtil::BuildQuery({}), "");
    // The separator depends on the URL: '?' when there is no query yet, '&' after an existing one,
    // and nothing after a bare '?'. A fragment stays last, so the query goes in front of '#'.
    EXPECT_EQ(UrlUtil::AppendQuery("https://h/v1/activity", {{"a", "1"}}), "https://h/v1/activity?a=1");
    EXPECT_EQ(UrlUtil::AppendQuery("https://h/p?x=1", {{"a", "1"}}), "https://h/p?x=1&a=1");
    EXPECT_EQ(UrlUtil::AppendQuery("https://h/p?", {{"a", "1"}}), "https://h/p?a=1");
    EXPECT_EQ(UrlUtil::AppendQuery("https://h/p#top", {{"a", "1"}}), "https://h/p?a=1#top");
    EXPECT_EQ(UrlUtil::AppendQuery("https://h/p", {}), "https://h/p");
}

TEST(UrlUtilRedact, HidesSecretValuesOnly) {
    // Parameter names decide what is hidden, regardless of case. A longer name such as user_token
    // counts too, but monkey does not, though it ends in "key". Names are compared after decoding,
    // so %73ign is treated as sign yet printed as written. A name without '=' has nothing to hide,
    // while an empty value still becomes ***. Login details before '@' are hidden as well.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"https://api.example/v1/user/login?package_id=p&time=1&sign=abc123",
         "https://api.example/v1/user/login?package_id=p&time=1&sign=***"},
        {"https://h/p?Signature=x&token=y&access_token=z&appkey=k&password=w",
         "https://h/p?Signature=***&token=***&access_token=***&appkey=***&password=***"},
        {"https://h/p?api_key=1&user_token=2&app_secret=3&monkey=4", "https://h/p?api_key=***&user_token=***&app_secret=***&monkey=4"},
        {"https://h/p?key=1#frag", "https://h/p?key=***#frag"},
        {"https://h/p?sign&x=1&&key=", "https://h/p?sign&x=1&&key=***"},
        {"https://user:pass@h/p?a=1", "https://***@h/p?a=1"},
        {"https://h/p", "https://h/p"},
        {"https://h/p?%73ign=x", "https://h/p?%73ign=***"},
    };
    for (const auto& c : cases) EXPECT_EQ(UrlUtil::RedactUrl(c.in), c.out) << c.in;
}

TEST(UrlUtilScheme, OnlyHttpAndHttps) {
    EXPECT_TRUE(UrlUtil::HasHttpScheme("http://a"));
    // Schemes compare without regard to case, and httpx shows that the whole scheme has to match,
    // not just its start.
    EXPECT_TRUE(UrlUtil::HasHttpScheme("HTTPS://a"));
    EXPECT_FALSE(UrlUtil::HasHttpScheme("file:///etc/passwd"));
    EXPECT_FALSE(UrlUtil::HasHttpScheme("ftp://a"));
    EXPECT_FALSE(UrlUtil::HasHttpScheme("httpx://a"));
    EXPECT_FALSE(UrlUtil::HasHttpScheme(""));
}

TEST(Md5, KnownVectors) {
    struct Case {
        const char* in;
        const char* hex;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"名字", "689fad203a167d542c12bdc46f27e921"},
        // A request signature: package id + time + key, no separators.
        {"com.tovu.moto1700000000secretkey", "c3ac09b869b18bb43f80910886835426"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Md5::Hex(std::string_view(c.in)), c.hex) << c.in;
    // The overload for raw bytes must give the same digest as the text one.
    const std::uint8_t bytes[] = {'a', 'b', 'c'};
    EXPECT_EQ(engine::Md5::Hex(std::span<const std::uint8_t>(bytes)), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(RandomText, AlphanumericOfRequestedLength) {
    EXPECT_EQ(engine::RandomText(0), "");
    const std::string a = engine::RandomText(200);
    ASSERT_EQ(a.size(), 200u);
    for (char c : a) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    std::set<char> seen(a.begin(), a.end());
    // There are 62 letters and digits to draw from, so 200 draws should show well over 30
    // different ones; a stuck or narrow generator would not.
    EXPECT_GT(seen.size(), 30u);
    // Two calls in a row must differ, which fails if the generator restarts from the same seed
    // each time.
    EXPECT_NE(engine::RandomText(32), engine::RandomText(32));
}

}  // namespace

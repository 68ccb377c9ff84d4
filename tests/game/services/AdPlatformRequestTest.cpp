#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "ServicesFixture.h"
#include "engine/net/UrlUtil.h"

namespace {

struct Target {
    std::string path;
    std::vector<std::pair<std::string, std::string>> pairs;
};

// Keeps the pairs in the order sent, duplicates included, because the tests compare order as well
// as content. "/p?a=1&b=x%20y" gives the path "/p" and the pairs a = "1" and b = "x y".
Target Split(const std::string& target) {
    Target t;
    const size_t q = target.find('?');
    // Without a '?' q is npos, so the whole target becomes the path and the loop below has nothing
    // to read.
    t.path = target.substr(0, q);
    std::string rest = q == std::string::npos ? "" : target.substr(q + 1);
    size_t at = 0;
    while (at < rest.size()) {
        size_t end = rest.find('&', at);
        if (end == std::string::npos) end = rest.size();
        const std::string item = rest.substr(at, end - at);
        // The first '=' divides the item, so a value may hold more of them: "a=b=c" gives the key
        // a and the value "b=c".
        const size_t eq = item.find('=');
        t.pairs.emplace_back(item.substr(0, eq), engine::UrlUtil::UnescapeDataString(item.substr(eq + 1)));
        // For the last item end is rest.size(), so this steps past the end and stops the loop. A
        // trailing '&' leaves no pair behind ("a=1&" ends with at equal to the size, 4), which is
        // why the raw target is checked for one separately.
        at = end + 1;
    }
    return t;
}

std::vector<std::string> Keys(const Target& t) {
    std::vector<std::string> keys;
    for (const auto& p : t.pairs) keys.push_back(p.first);
    return keys;
}

// Returns the first match. The marker for a missing key differs from an empty string, so a key
// sent without a value can still be told from one not sent.
std::string Value(const Target& t, const std::string& key) {
    for (const auto& p : t.pairs)
        if (p.first == key) return p.second;
    return "<none>";
}

}  // namespace

TEST(AdPlatformSigning, SignatureIsTheMd5OfPackageTimeAndKeyJoined) {
    // The fixed digest pins the order of joining and the lowercase hex form. The last check
    // changes one digit of the time and expects another signature.
    EXPECT_EQ(SDKController::GenerateSignature("417", "638000000000000000", "0123456789abcdef0123456789abcdef"),
              "3aa533e4b311f164290fda95e9ffb8c8");
    EXPECT_EQ(SDKController::CalculateMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_NE(SDKController::GenerateSignature("417", "638000000000000001", "0123456789abcdef0123456789abcdef"),
              SDKController::GenerateSignature("417", "638000000000000000", "0123456789abcdef0123456789abcdef"));
}

TEST(AdPlatformSigning, TimeIsUtcTicksSinceYearOne) {
    const int64_t ticks = SDKController::UtcTicksNow();
    const std::string text = std::to_string(ticks);
    // A tick is 100 ns, so the count keeps 18 digits until about the year 3169. ExpectSigned
    // relies on the same length in its pattern.
    EXPECT_EQ(text.size(), 18u);
    // 2024-01-01 00:00:00 UTC is 638396640000000000 ticks.
    EXPECT_GT(ticks, 638396640000000000LL);
    // Reads the clock a second time; equal values pass because both readings can fall on the same
    // tick.
    EXPECT_LE(ticks, SDKController::UtcTicksNow());
}

TEST(AdPlatformSigning, AddressJoinsPairsWithoutATrailingSeparator) {
    EXPECT_EQ(SDKController::BuildAddress("http://h", "/p", {{"a", "1"}, {"b", "x y"}}), "http://h/p?a=1&b=x%20y");
    EXPECT_EQ(SDKController::BuildAddress("http://h", "/p", {{"a", "1.0.0"}}), "http://h/p?a=1.0.0");
}

class AdPlatformRequestTest : public ServicesFixture {
protected:
    // Returns the first target recorded after `send`. Older targets are cleared first so they
    // can't be taken for the new one. If nothing arrives, the failure is recorded and an empty
    // Target returned, so front() is not called on an empty list.
    Target SendAndRecord(const std::function<void()>& send) {
        server_->ClearTargets();
        send();
        EXPECT_TRUE(StepUntil([this] { return !server_->targets().empty(); }));
        const auto targets = server_->targets();
        return targets.empty() ? Target{} : Split(targets.front());
    }

    void ExpectSigned(const Target& t) {
        EXPECT_EQ(Value(t, "package_id"), kPackage);
        EXPECT_TRUE(std::regex_match(Value(t, "time"), std::regex("[1-9][0-9]{17}"))) << Value(t, "time");
        // Uses the time the request carried, since a fresh reading of the clock would give a
        // different signature.
        EXPECT_EQ(Value(t, "sign"), SDKController::GenerateSignature(kPackage, Value(t, "time"), kKey));
    }
};

struct RequestCase {
    const char* name;
    std::function<void()> send;
    const char* path;
    std::vector<std::string> keys;
};

TEST_F(AdPlatformRequestTest, EachKindSendsItsPathAndPairsInOrder) {
    const RequestCase cases[] = {
        {"click", [] { SDKController::CreateRewardAd(); }, "/v1/ad/behavior/click",
         {"package_id", "time", "sign", "user_id", "position"}},
        {"reward", [] { SDKController::AdSuccess(); }, "/v1/ad/behavior/reward",
         {"package_id", "time", "sign", "user_id", "position"}},
        {"activity", [] { SDKController::PaiLianHuoDong(); }, "/v1/activity", {"package_id", "time", "sign", "user_id"}},
        // Last: its reply replaces the user id the others carry.
        {"login", [] { SDKController::Login(); }, "/v1/user/login", {"package_id", "time", "sign", "game_version"}},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Target t = SendAndRecord(c.send);
        EXPECT_EQ(t.path, c.path);
        EXPECT_EQ(Keys(t), c.keys);
        ExpectSigned(t);
        if (t.path == "/v1/user/login") {
            EXPECT_EQ(Value(t, "game_version"), "1.0.0");
        } else {
            EXPECT_EQ(Value(t, "user_id"), "1");
        }
        if (t.path.rfind("/v1/ad/", 0) == 0) {
            EXPECT_EQ(Value(t, "position"), "Video");
        }
        // The last value ends the target: no "&" after it.
        EXPECT_NE(server_->targets().front().back(), '&');
    }
}

TEST_F(AdPlatformRequestTest, UserIdFromTheLoginReplyGoesWithLaterRequests) {
    SDKController::Login();
    // The TapTap login follows an accepted platform reply, so waiting for it means the new user id
    // is already in place.
    ASSERT_TRUE(StepUntil([this] { return !tap_->logins.empty(); }));
    EXPECT_EQ(SDKController::user_id(), "100001");
    EXPECT_EQ(tap_->logins.front(), std::vector<std::string>{"public_profile"});
    const Target click = SendAndRecord([] { SDKController::CreateRewardAd(); });
    EXPECT_EQ(Value(click, "user_id"), "100001");
}

TEST_F(AdPlatformRequestTest, StandInRefusesABadSignatureAndAStaleTime) {
    adplatform::AdPlatformRoutes routes({kPackage, kKey, 300, "", "", 1});
    const int64_t now = SDKController::UtcTicksNow();
    const std::string time = std::to_string(now);
    auto login = [&](const std::string& t, const std::string& sign) {
        const std::string body =
            routes.Handle("/v1/user/login", {{"package_id", kPackage}, {"time", t}, {"sign", sign}, {"game_version", "1.0.0"}}, now)
                .body;
        return engine::Json::parse(body)["errno"].get<int>();
    };
    EXPECT_EQ(login(time, SDKController::GenerateSignature(kPackage, time, kKey)), 1);
    EXPECT_EQ(login(time, std::string(32, '0')), adplatform::AdPlatformRoutes::kBadSignature);
    // One hour back is 3600 * 10,000,000 = 36,000,000,000 ticks. The old time is signed correctly,
    // so its age is what gets it refused and not the signature.
    const std::string stale = std::to_string(now - 3600LL * 10000000LL);
    EXPECT_EQ(login(stale, SDKController::GenerateSignature(kPackage, stale, kKey)), adplatform::AdPlatformRoutes::kTimeOutOfWindow);
}

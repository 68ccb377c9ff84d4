/*
 * Drives the application as the native side does, by sending a method name and a string to a named
 * object, and checks which events, stored keys, flags and volume result. Listeners on the
 * application's events turn each one into a short text, so a whole message is judged by comparing
 * lists of strings. Well-formed and malformed arguments go through the same path, and a malformed
 * one has to be logged without raising an event or storing a key. The last tests call the
 * splitting and integer parsing directly, since the handlers' strictness rests on them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "base/NativeMessage.h"
#include "tests/game/app/AppFixture.h"

namespace {

// Everything a message can touch, recorded by listeners on every event.
struct Observed {
    // Events in the order they were raised; an exact comparison also catches one raised twice or
    // one too many.
    std::vector<std::string> events;
    // The listeners keep a pointer to this object, so it has to stay in place for as long as the
    // application can raise events.
    void Hook(TovuApplication& app) {
        auto plain = [this](engine::Event<>& e, const char* name) {
            e.Add([this, name] { events.push_back(name); });
        };
        plain(app.onBannerWasShowed, "bannerShowed");
        plain(app.onBannerWasClicked, "bannerClicked");
        plain(app.onADWasClicked, "adClicked");
        plain(app.onDidShowAd, "showAd");
        plain(app.onDidHideAd, "hideAd");
        plain(app.onDidCompleteAdRewards, "rewards");
        plain(app.onDidCompleteAdRewardsFailed, "rewardsFailed");
        plain(app.onIapRestoreFailed, "restoreFailed");
        plain(app.onIapRestoreFinished, "restoreFinished");
        plain(app.onIapProductUpdated, "productUpdated");
        app.onIapPurchased.Add([this](bool ok, const std::string& id, const std::string& receipt) {
            events.push_back("purchased:" + std::string(ok ? "1:" : "0:") + id + ":" + receipt);
        });
        app.onIapRestored.Add([this](const std::string& id, const std::string& receipt) {
            events.push_back("restored:" + id + ":" + receipt);
        });
        app.onFacebookLogin.Add([this](bool ok, const std::string& id) {
            events.push_back("facebook:" + std::string(ok ? "1:" : "0:") + id);
        });
        // The numeric value is recorded so that negative results can be told apart as well: the
        // message "-7" gives "realName:-7".
        app.onRealNameVerified.Add([this](TovuApplication::RealNameVerifiedResult r) {
            events.push_back("realName:" + std::to_string(static_cast<int>(r)));
        });
        // Both flags are written as digits without a separator: "1#%#0" gives "info:10", verified
        // but not adult.
        app.onRealNameVerifiedInfoGetted.Add([this](const TovuApplication::RealNameVerifiedModel& m) {
            events.push_back("info:" + std::to_string(m.isRealNameVerified) + std::to_string(m.isAdult));
        });
        app.onAntiAddictionNotified.Add([this](const TovuApplication::AntiAddictionResultModel& m) {
            events.push_back("anti:" + std::to_string(m.remainingTime) + ":" +
                             std::to_string(static_cast<int>(m.antiAddictionPolicy)) + ":" +
                             std::to_string(static_cast<int>(m.limitType)));
        });
    }
};

}  // namespace

class NativeMessageTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        GameApplication::StartupScene() = "";
        app = StartApplication();
        // A completed or failed purchase message does not carry the product id; the event takes it
        // from this field. Sending "R2" thus gives "purchased:1:com.game.noads:R2".
        app->LastIapProductIdentifier = "com.game.noads";
        observed.Hook(*app);
    }
    // As the native side does it: by method name on the persistent object.
    void Send(const std::string& method, const std::string& value) {
        // The object is found by name on each call, so the application must have been started
        // before anything is sent.
        engine::GameObject::Find("__tovuapplication__")->SendMessage(method, value);
    }
    GameApplication* app = nullptr;
    Observed observed;
};

TEST_F(NativeMessageTest, WellFormedMessages) {
    struct Case {
        const char* method;
        const char* value;
        std::vector<std::string> events;
        const char* storedKey;  // set to 1 and saved, or null
        int adRewards;          // HasGettedADRewards afterwards, -1 untouched
        // Expected listener volume after the message; it is 0 only for the shown ad, which mutes
        // the game.
        float volume;
    };
    // "#%#" separates the parts of an argument. In the real-name info only "1" counts as true
    // here: "yes#%#1" is accepted and gives "info:01". A negative remaining time such as -5 is
    // accepted too.
    const Case cases[] = {
        {"callback_bannerWasShowed", "", {"bannerShowed"}, nullptr, -1, 1},
        {"callback_bannerWasClicked", "", {"bannerClicked"}, nullptr, -1, 1},
        {"callback_didShowAdWithTag", "", {"showAd"}, nullptr, 0, 0},
        {"callback_didCompleteAdWithTag", "", {"rewards"}, nullptr, 1, 1},
        {"callback_didFailToCompleteAdWithTag", "", {"rewardsFailed"}, nullptr, 0, 1},
        {"callback_didHideAdWithTag", "", {"hideAd"}, nullptr, -1, 1},
        {"callback_didClickAdWithTag", "", {"adClicked"}, nullptr, -1, 1},
        {"callback_restoreFailed", "", {"restoreFailed"}, nullptr, -1, 1},
        {"callback_restoreFinished", "", {"restoreFinished"}, nullptr, -1, 1},
        {"callback_restoreTransaction",
         "com.game.gems#%#R1",
         {"restored:com.game.gems:R1"},
         "com.game.gems",
         -1,
         1},
        {"callback_completeTransaction", "R2", {"purchased:1:com.game.noads:R2"}, "com.game.noads", -1, 1},
        {"callback_failedTransaction", "", {"purchased:0:com.game.noads:"}, nullptr, -1, 1},
        {"callback_completeFacebookLogin", "u42", {"facebook:1:u42"}, nullptr, -1, 1},
        {"callback_failedFacebookLogin", "", {"facebook:0:"}, nullptr, -1, 1},
        {"callback_realNameVerified", "-7", {"realName:-7"}, nullptr, -1, 1},
        {"callback_realNameVerified", "2", {"realName:2"}, nullptr, -1, 1},
        {"callback_realNameVerifiedInfoGetted", "1#%#0", {"info:10"}, nullptr, -1, 1},
        {"callback_realNameVerifiedInfoGetted", "yes#%#1", {"info:01"}, nullptr, -1, 1},
        {"callback_antiAddictionNotified", "600#%#2#%#1", {"anti:600:2:1"}, nullptr, -1, 1},
        {"callback_antiAddictionNotified", "-5#%#4#%#0", {"anti:-5:4:0"}, nullptr, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.value);
        // One application serves all the cases, so what the previous message recorded has to go
        // first.
        observed.events.clear();
        // Starts from the opposite of the expected value: for 0 the flag begins as true, for 1 as
        // false. With -1 it begins as false and is compared with the value noted before sending.
        app->HasGettedADRewards = c.adRewards == 0;  // so that a change shows
        const bool before = app->HasGettedADRewards;
        Send(c.method, c.value);
        EXPECT_EQ(observed.events, c.events);
        if (c.adRewards >= 0)
            EXPECT_EQ(app->HasGettedADRewards, c.adRewards == 1);
        else
            EXPECT_EQ(app->HasGettedADRewards, before);
        EXPECT_EQ(engine::AudioListener::volume(), c.volume);
        // Undoes the mute of the shown-ad case, which would otherwise make the next case fail.
        engine::AudioListener::SetVolume(1.0f);
        if (c.storedKey) {
            // Values that were not saved are lost here, so finding the key afterwards proves that
            // the handler saved it and did not merely set it. The application pointer is used
            // again after this call.
            CrashAndRestart();
            EXPECT_EQ(engine::PlayerPrefs::GetInt(c.storedKey), 1);
            EXPECT_TRUE(app->IapHasPurchased(c.storedKey));
        }
    }
}

TEST_F(NativeMessageTest, MalformedMessagesAreLoggedAndTouchNothing) {
    struct Case {
        const char* method;
        const char* value;
    };
    // Several cases differ from an accepted one in a single point. "#%#R" has two parts but an
    // empty product id; "0", "3" and "-9" are integers outside the known results, while 2 and -7
    // are accepted. Policies 0 and 5 fall just outside the range, as do limit types -1 and 6, and
    // one trailing space is enough to reject the whole message.
    const Case cases[] = {
        {"callback_restoreTransaction", "com.game.gems"},
        {"callback_restoreTransaction", "com.game.gems#%#R#%#extra"},
        {"callback_restoreTransaction", "#%#R"},
        {"callback_realNameVerified", ""},
        {"callback_realNameVerified", "1.0"},
        {"callback_realNameVerified", " 1"},
        {"callback_realNameVerified", "+1"},
        {"callback_realNameVerified", "0"},
        {"callback_realNameVerified", "3"},
        {"callback_realNameVerified", "-9"},
        {"callback_realNameVerified", "99999999999"},
        {"callback_realNameVerifiedInfoGetted", "1"},
        {"callback_realNameVerifiedInfoGetted", "1#%#0#%#1"},
        {"callback_antiAddictionNotified", "600#%#2"},
        {"callback_antiAddictionNotified", "600#%#2#%#1#%#9"},
        {"callback_antiAddictionNotified", "600#%#x#%#1"},
        {"callback_antiAddictionNotified", "600#%#2#%#1 "},
        {"callback_antiAddictionNotified", "600#%#0#%#1"},
        {"callback_antiAddictionNotified", "600#%#5#%#1"},
        {"callback_antiAddictionNotified", "600#%#2#%#6"},
        {"callback_antiAddictionNotified", "600#%#2#%#-1"},
        {"callback_antiAddictionNotified", "600|2|1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " \"" + c.value + "\"");
        observed.events.clear();
        // A new capture for each case, so the logged error has to come from this message and not
        // from an earlier one.
        engine::LogCapture log;
        Send(c.method, c.value);
        EXPECT_TRUE(observed.events.empty());
        EXPECT_TRUE(log.Contains("malformed argument")) << log.All();
        // The first two restore cases name this product correctly, so an early store made before
        // the part count is checked would show up here. The empty key covers the case with the
        // empty id.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("com.game.gems"));
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(""));
    }
    EXPECT_FALSE(GameManager::needRealNameVerified());
}

TEST_F(NativeMessageTest, PurchaseWithoutProductInProgressStoresNothing) {
    app->LastIapProductIdentifier.clear();
    Send("callback_completeTransaction", "R");
    // The event is still raised, with nothing between the colons where the id would stand; only
    // the storing depends on a known product.
    EXPECT_EQ(observed.events, std::vector<std::string>{"purchased:1::R"});
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(""));
}

TEST_F(NativeMessageTest, ReceiptsStayOutOfTheLog) {
    engine::LogCapture log;
    Send("callback_completeTransaction", "SECRET-RECEIPT-1");
    Send("callback_restoreTransaction", "com.game.gems#%#SECRET-RECEIPT-2");
    EXPECT_FALSE(log.Contains("SECRET-RECEIPT"));
    // "SECRET-RECEIPT-1" has 16 characters, so the log gives the length of the receipt in place of
    // its text.
    EXPECT_TRUE(log.Contains("NAV-callback_completeTransaction: [com.game.noads] receipt of 16 characters"));
    EXPECT_TRUE(log.Contains("NAV-callback_restoreTransaction: [com.game.gems] receipt of 16 characters"));
}

TEST_F(NativeMessageTest, ListenersThatFailDoNotStopTheOthers) {
    // Added after the recording listener and before the counting one. The counter can therefore
    // reach 1 only if the exception is caught for each listener and not around the whole event.
    app->onDidCompleteAdRewards.Add([] { throw std::runtime_error("listener broke"); });
    int later = 0;
    app->onDidCompleteAdRewards.Add([&] { ++later; });
    engine::LogCapture log;
    Send("callback_didCompleteAdWithTag", "");
    EXPECT_EQ(later, 1);
    EXPECT_EQ(observed.events, std::vector<std::string>{"rewards"});
    EXPECT_TRUE(log.Contains("listener broke"));
}

TEST_F(NativeMessageTest, RealNameInfoWithoutListenersRaisesNothing) {
    // Removes the recording listeners as well, so the two valid messages below get past parsing
    // and meet events with nobody attached.
    app->onRealNameVerifiedInfoGetted.Clear();
    app->onAntiAddictionNotified.Clear();
    Send("callback_realNameVerifiedInfoGetted", "0#%#0");
    Send("callback_antiAddictionNotified", "1#%#1#%#1");
    EXPECT_TRUE(observed.events.empty());
    EXPECT_FALSE(GameManager::needRealNameVerified());
}

// The number of pieces is the number of separators plus one: no separator gives one empty piece,
// "#%#" gives two. Handlers rely on this to tell an empty part from an absent one; "a#%#b" has two
// pieces, so asking for exactly three yields nothing.
TEST(NativeMessageParsing, SplitKeepsEmptyPieces) {
    EXPECT_EQ(NativeMessage::Split(""), std::vector<std::string>{""});
    EXPECT_EQ(NativeMessage::Split("a#%##%#b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(NativeMessage::Split("#%#"), (std::vector<std::string>{"", ""}));
    EXPECT_FALSE(NativeMessage::SplitExactly("a#%#b", 3));
}

// The range is that of a 32-bit integer, so 2147483648 fails by one. "12a", "1e3" and "0x10" begin
// with valid digits and would pass a parser that stops at the first other character.
TEST(NativeMessageParsing, IntegersSpanTheWholeText) {
    EXPECT_EQ(NativeMessage::ParseInt("0"), 0);
    EXPECT_EQ(NativeMessage::ParseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(NativeMessage::ParseInt("2147483647"), INT32_MAX);
    for (const char* bad : {"", "-", "2147483648", "1e3", "0x10", "12a", " 12", "12 ", "--1", "+1"})
        EXPECT_FALSE(NativeMessage::ParseInt(bad).has_value()) << bad;
}

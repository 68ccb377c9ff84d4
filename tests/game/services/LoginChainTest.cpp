/*
 * Follows the login chain past the platform's reply: TapTap login, account, compliance check, then
 * the result event that lets the game start. SetUp runs the chain until a TapTap login is pending,
 * and the tests then answer the steps by hand through the scripted clients.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ServicesFixture.h"

class LoginChainTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Listens before Login is called, so a result raised at any point of the chain is caught.
        EventController::sdkLoginResultEvent().Add([this](bool ok) { results_.push_back(ok); });
        SDKController::Login();
        ASSERT_TRUE(StepUntil([this] { return !tap_->pendingLogins.empty(); }));
    }
    bool ActivityRequested() {
        for (const auto& t : server_->targets())
            if (t.rfind("/v1/activity?", 0) == 0) return true;
        return false;
    }
    std::vector<bool> results_;
};

TEST_F(LoginChainTest, InitialisesTheClientsWithTheSettingsBeforeLoggingIn) {
    ASSERT_EQ(tap_->inits.size(), 1u);
    EXPECT_EQ(tap_->inits[0].clientId, SDKController::settings().tapClientId);
    ASSERT_EQ(tap_->lastModules.size(), 1u);
    EXPECT_FALSE(tap_->lastModules[0].showSwitchAccount);
    EXPECT_FALSE(tap_->lastModules[0].useAgeRange);
    EXPECT_EQ(compliance_->registrations, 1);
}

TEST_F(LoginChainTest, AnAccountStartsComplianceAndCode500EnablesTheGame) {
    tap_->FinishLogin({});
    tap_->FinishAccount({}, moto_test::ScriptedTapTap::Account{"union-9", "o", "n"});
    EXPECT_EQ(compliance_->startups, std::vector<std::string>{"union-9"});
    ASSERT_TRUE(StepUntil([this] { return ActivityRequested(); }));
    // Asking for the activity does not finish the login; the result waits for the compliance code
    // sent next.
    EXPECT_TRUE(results_.empty());
    compliance_->Send(engine::TapCompliance::kLoginSuccess);
    EXPECT_EQ(results_, std::vector<bool>{true});
    EXPECT_FALSE(engine::Application::quitRequested());
    compliance_->Send(engine::TapCompliance::kDurationLimit);  // later, while playing
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(LoginChainTest, NoAccountStartsNoComplianceButStillAsksForTheActivity) {
    tap_->FinishLogin({});
    tap_->FinishAccount({}, std::nullopt);
    EXPECT_TRUE(compliance_->startups.empty());
    ASSERT_TRUE(StepUntil([this] { return ActivityRequested(); }));
    EXPECT_TRUE(results_.empty());
    EXPECT_FALSE(engine::Application::quitRequested());
}

TEST_F(LoginChainTest, CancelledOrFailedTapTapLoginQuitsThroughTheEngine) {
    using Kind = engine::TapTapClient::Result::Kind;
    for (Kind kind : {Kind::Cancelled, Kind::Failed}) {
        // Clears the quit flag so that the request left by the first kind can't make the second
        // one pass.
        engine::Application::ResetForTests();
        // Drops the login left pending by SetUp, so FinishLogin answers the one TapLogin starts
        // here.
        tap_->pendingLogins.clear();
        SDKController::TapLogin();
        tap_->FinishLogin({kind, "network down"});
        EXPECT_TRUE(engine::Application::quitRequested());
        EXPECT_TRUE(results_.empty());
    }
}

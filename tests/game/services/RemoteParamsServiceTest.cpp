// The remote-parameter document fetched from the configuration service's
// stand-in (a static file host over a folder of documents): documents of
// the wrong shape or types, a missing one, and what starts the request.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "DocumentFolder.h"
#include "ServicesFixture.h"
#include "app/RemoteParamsStarter.h"
#include "base/PlatformBridge.h"
#include "engine/scene/GameObject.h"
#include "tests/game/base/BridgeDoubles.h"

namespace {

constexpr const char* kDocument = "RemoteConfiguration/com.oruk.motoracer.config";

// Runs a second server beside the base fixture's, one that only hands out files from documents_,
// and points the bridge at it. A test publishes a document or leaves it out, starts the request,
// steps frames until Answered, then reads which of the three counters moved.
class RemoteParamsService : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // The starter keeps its addresses in static state, so it is cleared at both ends of a
        // test; otherwise a command-line choice would carry over into the next one.
        RemoteParamsStarter::ResetForTests();
        documents_ = dir_ / "documents";
        // Publish opens its file with a plain ofstream, which creates no folders; without this the
        // write would fail silently and the document would count as missing.
        std::filesystem::create_directories(documents_ / "RemoteConfiguration");
        adplatform::ServerOptions options;
        options.packageId = kPackage;
        options.signKey = kKey;
        configService_ = std::make_unique<adplatform::AdPlatformServer>(options);
        configService_->ServeDocuments(documents_.string());
        ASSERT_TRUE(configService_->Start());
        SDKController::Instance();  // its frames move the web requests on
        log_ = std::make_shared<BridgeCallLog>();
        bridge_ = engine::GameObject::Create("bridge")->AddComponent<DoubleBridge>(log_);
        bridge_->remoteParamsHost = configService_->baseUrl();
        // The three endings are kept apart: completed for a document that was taken, error for one
        // that arrived but was dropped, failed for a download that brought none.
        bridge_->onGetRemoteParamsCompleted.Add([this] { ++completed_; });
        bridge_->onGetRemoteParamsError.Add([this] { ++errors_; });
        bridge_->onGetRemoteParamsFailed.Add([this] { ++failures_; });
    }
    void TearDown() override {
        RemoteParamsStarter::ResetForTests();
        // The host stops before the base fixture closes the data folder that its documents lie in.
        configService_.reset();
        ServicesFixture::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // a request can read it.
    void Publish(const std::string& text) { std::ofstream(documents_ / kDocument) << text; }
    // Returns on the first outcome, or false after the time limit of StepUntil. The counters are
    // not set back, so this waits for one request per test.
    bool Answered() {
        return StepUntil([this] { return completed_ + errors_ + failures_ > 0; });
    }

    std::filesystem::path documents_;
    std::unique_ptr<adplatform::AdPlatformServer> configService_;
    std::shared_ptr<BridgeCallLog> log_;
    DoubleBridge* bridge_ = nullptr;
    int completed_ = 0, errors_ = 0, failures_ = 0;
};

// One document text with what the bridge should report after it. A challengeCost of 3 means the
// caller's default came back, and true for ads or iap means that the switch kept its initial
// value.
struct DocumentCase {
    const char* name;
    const char* text;
    bool loaded;
    int challengeCost;
    bool ads;
    bool iap;
};

class RemoteDocuments : public RemoteParamsService, public ::testing::WithParamInterface<DocumentCase> {};

TEST_P(RemoteDocuments, AreTakenOrDroppedAsAWholeAndReadOnlyWithTheirOwnTypes) {
    const DocumentCase& c = GetParam();
    Publish(c.text);
    bridge_->DoRequestRemoteParams();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(completed_, c.loaded ? 1 : 0);
    EXPECT_EQ(errors_, c.loaded ? 0 : 1);
    EXPECT_EQ(bridge_->GetRemoteOriginalJsonData().has_value(), c.loaded);
    // 3 is the default and 0 to 1000 the accepted range: 5 comes back as it is, while -1 lies
    // outside and gives 3.
    EXPECT_EQ(bridge_->GetRemoteIntInRange("challengeCost", 3, 0, 1000), c.challengeCost);
    EXPECT_EQ(bridge_->CanAdsByRemote, c.ads);
    EXPECT_EQ(bridge_->CanIapByRemote, c.iap);
    // front() on an empty list is undefined, so the test stops here if no request reached the
    // host.
    ASSERT_FALSE(configService_->targets().empty());
    // rfind with start position 0 is a prefix test: it can match only at the beginning, so a
    // result of 0 means that the request is for this document and carries a query after the
    // question mark.
    EXPECT_EQ(configService_->targets().front().rfind(std::string("/") + kDocument + "?", 0), 0u);
}

// A value of the wrong type counts as absent rather than being converted: 0 and "false" leave the
// switches on, and 5.0 or "5" leave the cost at 3. 2147483648 is one more than a signed 32-bit int
// holds. An array, broken text or null is dropped whole, so the false inside the array has no
// effect.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteDocuments,
    ::testing::Values(DocumentCase{"Empty", "{}", true, 3, true, true},
                      DocumentCase{"Switches", R"({"ads": false, "iap": false, "challengeCost": 5})", true, 5, false,
                                   false},
                      DocumentCase{"NumbersAndTextsForSwitches", R"({"ads": 0, "iap": "false", "challengeCost": 5.0})",
                                   true, 3, true, true},
                      DocumentCase{"CostAsText", R"({"challengeCost": "5"})", true, 3, true, true},
                      DocumentCase{"CostBeyond32Bits", R"({"challengeCost": 2147483648})", true, 3, true, true},
                      DocumentCase{"NegativeCost", R"({"challengeCost": -1})", true, 3, true, true},
                      DocumentCase{"AnArray", R"([{"ads": false}])", false, 3, true, true},
                      DocumentCase{"NotJson", R"({"ads": fal)", false, 3, true, true},
                      DocumentCase{"NullDocument", "null", false, 3, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteParamsService, AMissingDocumentIsAFailedDownloadRetriedLater) {
    bridge_->DoRequestRemoteParams();
    ASSERT_TRUE(Answered());
    // Nothing was published, so the host has no such file, and that counts as a failed download
    // and not as a document error.
    EXPECT_EQ(failures_, 1);
    EXPECT_EQ(bridge_->mNextRequestRemoteParamsTime, 4);
    EXPECT_FALSE(bridge_->GetRemoteOriginalJsonData().has_value());
}

TEST_F(RemoteParamsService, TheHostServesOnlyPlainPathsInsideItsFolder) {
    // The file really exists one level above the served folder, so the refusal below comes from
    // the path itself and not from a missing file.
    std::ofstream(dir_ / "secret.txt") << "no";
    EXPECT_FALSE(adplatform::DocumentFolder::IsSafePath("/../secret.txt"));
    EXPECT_FALSE(adplatform::DocumentFolder::IsSafePath("/RemoteConfiguration//x"));
    EXPECT_FALSE(adplatform::DocumentFolder::IsSafePath("/a\\b"));
    EXPECT_TRUE(adplatform::DocumentFolder::IsSafePath("/RemoteConfiguration/com.oruk.motoracer.config"));
    const adplatform::DocumentFolder folder(documents_);
    EXPECT_FALSE(folder.Serve("/../secret.txt").has_value());
    Publish("{}");
    ASSERT_TRUE(folder.Serve(std::string("/") + kDocument).has_value());
    EXPECT_EQ(folder.Serve(std::string("/") + kDocument)->body, "{}");
    // A refused path gives no answer at all, whereas an acceptable path without a file behind it
    // gives a 404 response.
    EXPECT_EQ(folder.Serve("/RemoteConfiguration/other.config")->status, 404);
}

TEST_F(RemoteParamsService, NothingAsksForTheDocumentUnlessTold) {
    SDKController::settings().remoteParamsUrl = configService_->baseUrl();
    EXPECT_FALSE(RemoteParamsStarter::OnBridgeReady(*bridge_));
    // Half a second of frames gives a wrongly started request the chance to reach the host before
    // its list is checked.
    for (int frame = 0; frame < 30; ++frame) engine_->Step();
    EXPECT_TRUE(configService_->targets().empty());
    EXPECT_EQ(bridge_->remoteParamsHost, configService_->baseUrl()) << "the address is set all the same";
}

TEST_F(RemoteParamsService, TheCommandLineAsksTheEmbeddedServiceForTheShippedDocument) {
    adplatform::ServerOptions options;
    options.packageId = kPackage;
    options.signKey = kKey;
    const std::string shipped = RemoteParamsStarter::DocumentsFolder();
    ASSERT_FALSE(shipped.empty()) << "the game ships its documents";
    adplatform::AdPlatformServer embedded(options);
    embedded.ServeDocuments(shipped);
    ASSERT_TRUE(embedded.Start());
    RemoteParamsStarter::SetEmbeddedUrl(embedded.baseUrl());
    // The word "embedded" in place of an address selects the one handed to SetEmbeddedUrl just
    // before; configService_ takes no part in this test.
    RemoteParamsStarter::SetCommandLineUrl("embedded");
    ASSERT_TRUE(RemoteParamsStarter::OnBridgeReady(*bridge_));
    ASSERT_TRUE(Answered());
    EXPECT_EQ(completed_, 1);
    EXPECT_TRUE(bridge_->CanAdsByRemote);
    // The default passed here is 0, not the 3 used elsewhere, so a result of 3 can only come from
    // the shipped document.
    EXPECT_EQ(bridge_->GetRemoteIntInRange("challengeCost", 0, 0, 1000), 3);
}

TEST_F(RemoteParamsService, TheSettingAsksAtStartWithoutTheCommandLine) {
    SDKController::settings().remoteParamsUrl = configService_->baseUrl();
    // The address alone starts nothing, as the test above shows; this switch is what makes
    // OnBridgeReady send the request.
    SDKController::settings().remoteParamsAtStart = true;
    Publish(R"({"challengeCost": 7})");
    ASSERT_TRUE(RemoteParamsStarter::OnBridgeReady(*bridge_));
    ASSERT_TRUE(Answered());
    EXPECT_EQ(bridge_->GetRemoteIntInRange("challengeCost", 3, 0, 1000), 7);
}

}  // namespace

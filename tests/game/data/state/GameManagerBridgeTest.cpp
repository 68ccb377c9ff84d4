/*
 * Checks how the game state talks to the platform through an installed bridge, and what it does
 * without one. A double bridge records the calls it gets in a log shared with the fixture, and its
 * app tag is set before GameManager::Init() reads it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/PlatformBridge.h"
#include "data/state/GameManager.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/game/base/BridgeDoubles.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace {

// The game state reaches the platform only through the installed bridge.
class GameManagerBridge : public FrameworkFixture {
protected:
    void InstallDoubleBridge(const std::string& appTag) {
        log_ = std::make_shared<BridgeCallLog>();
        DoubleBridge* bridge = engine::GameObject::Create("bridge")->AddComponent<DoubleBridge>(log_);
        static_cast<BuildIdentityDouble*>(bridge->services().identity.get())->appTagValue = appTag;
        TovuApplication* installed = bridge;
        PlatformBridge::Install([installed] { return installed; }, [installed] { return installed; });
        // Drops whatever was recorded while installing, so that last() tells only about calls made
        // by the test.
        log_->calls.clear();
    }
    std::shared_ptr<BridgeCallLog> log_;
};

TEST_F(GameManagerBridge, InitReadsTheAppTagAndTheBannerRequestHidesItThroughTheBridge) {
    // The tag is split at the dash: "1001" is the main key, and the 3 that ends "tt3" is the
    // level.
    InstallDoubleBridge("1001-tt3");
    GameManager::Init();
    EXPECT_EQ(GameManager::appTagMainKey(), "1001");
    EXPECT_EQ(GameManager::appTagRegLv(), 3);
    GameManager::ShowBanner();
    EXPECT_EQ(log_->last(), "ads.HideBanner");
}

TEST_F(GameManagerBridge, WithoutABridgeInitLogsAndStartsWithAnEmptyAppTag) {
    // The capture has to exist before Init(), which is where the message is logged.
    engine::LogCapture log;
    GameManager::Init();
    GameManager::ShowBanner();
    EXPECT_TRUE(log.Contains("GameManager.Init: no application bridge"));
    // With no tag to read, the level is -1.
    EXPECT_EQ(GameManager::appTagRegLv(), -1);
}

}  // namespace

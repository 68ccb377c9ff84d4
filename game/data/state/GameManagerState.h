/*
 * Gathers the state behind GameManager's static methods in one object that its source files reach
 * through Get. It holds the config, the sign-in clock, the ad flow callbacks and the events with
 * their listener tokens. The fields start with defaults that stand for nothing loaded or pending.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/state/AdsControlInformation.h"
#include "data/state/GameManager.h"
#include "engine/scene/Event.h"

// GameManager's static fields, shared by its source files.
struct GameManagerState {
    bool initialized = false;
    std::string appTagMainKey = "1001";
    int appTagRegLv = -1;
    int64_t firstLaunchTicks = 0;
    std::shared_ptr<const MainTemplate> config;
    bool needRealNameVerified = false;
    engine::Event<> realNameVerifiedStateChanged;
    // The map owns its entries, so erasing one destroys it and leaves pointers to it dangling.
    std::map<GameManager::eAdsTag, std::unique_ptr<AdsControlInformation>> AdsCIs;
    engine::Event<> onSignin;
    int sSigninTimes = 0;
    int64_t sNextSigninTime = 0;
    engine::EventToken remoteParamsToken;
    engine::EventToken adClickedToken;
    // Ad flows.
    GameManager::eAdsTag sLastPlayAdsTag = GameManager::eAdsTag::none;
    float sLastInterstitialAdTime = 0.0f;
    std::function<void(bool)> callbackAction;
    std::function<void()> adsCloseCallbackAction;
    engine::EventToken rewardListenerToken;
    engine::EventToken closeListenerToken;
    engine::Event<> onAdsRemoved;

    // The object is built on the first call, so it is ready even for code that runs during static
    // initialization.
    static GameManagerState& Get() {
        static GameManagerState state;
        return state;
    }
};

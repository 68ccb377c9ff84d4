/*
 * Gives the service tests a running engine, scripted clients and a local server that share one set
 * of credentials. SetUp clears the static state, builds the engine, installs the clients, starts
 * the server and then points the settings at it; TearDown takes this down again. Since answers
 * arrive over a real connection while game time moves only with frames, tests wait through
 * StepUntil instead of stepping a fixed number of frames.
 */
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "AdPlatformServer.h"
#include "base/EventController.h"
#include "data/config/PublishSettingData.h"
#include "data/state/GameManager.h"
#include "engine/core/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/game/GameFixtureBase.h"
#include "services/SDKController.h"
#include "support/ScriptedPlatformClients.h"

// A fresh engine, store and controller state per test, scripted platform
// clients, and the ad-platform stand-in on a loopback port with the test's
// package id and key.
class ServicesFixture : public GameFixtureBase {
protected:
    static constexpr const char* kPackage = "417";
    static constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

    void SetUp() override {
        OpenDataFolder("moto-services-");
        // Cleared before the set-up as well as after the test, because these are process-wide
        // statics that a test with another fixture may have left filled. It has to precede the
        // Install calls, which it would undo.
        Reset();
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 7});
        tap_ = std::make_shared<moto_test::ScriptedTapTap>();
        compliance_ = std::make_shared<moto_test::ScriptedCompliance>();
        ads_ = std::make_shared<moto_test::ScriptedAds>();
        engine::TapTapClient::Install(tap_);
        engine::TapCompliance::Install(compliance_);
        engine::AdMediationClient::Install(ads_);
        adplatform::ServerOptions options;
        options.packageId = kPackage;
        options.signKey = kKey;
        server_ = std::make_unique<adplatform::AdPlatformServer>(options);
        ASSERT_TRUE(server_->Start());
        UseServer(server_->baseUrl());
    }

    void TearDown() override {
        // The engine goes first, while the server and the installed clients its objects may use
        // still exist; the data folder is closed last.
        engine_.reset();
        server_.reset();
        Reset();
        CloseDataFolder();
    }

    static void Reset() {
        SDKController::ResetForTests();
        EventController::ClearForTests();
        engine::TapTapClient::ResetForTests();
        engine::TapCompliance::ResetForTests();
        engine::AdMediationClient::ResetForTests();
        engine::Application::ResetForTests();
        PublishSettingData::ResetForTests();
    }

    static void UseServer(const std::string& url) {
        // A reference to the shared settings, so the writes below take effect for the controller
        // at once. Package id and key are the constants given to the server, so both ends agree; a
        // test that changes one side makes them differ.
        OnlineServiceSettings& s = SDKController::settings();
        s.url = url;
        s.packageId = kPackage;
        s.sign = kKey;
        s.requestTimeoutSeconds = 2;
        s.placementId = "b0123456789abc";
        s.adAppId = "a0123456789abc";
        s.adAppKey = "a0123456789abcdef0123456789abcdef";
        s.tapClientId = "abcdefghij01234567";
        s.tapClientToken = "ABCDEFGHIJabcdefghij0123456789ABCDEFGHIJ";
    }

    // Steps frames (sleeping a little for the network) until `done` or ~10 s.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is checked before the first step, so one that already holds costs no
        // frame. The limit is in real time: with at least 2 ms a round, 10 s allow at most about
        // 5000 frames, or some 83 s of game time, so game timers can run far ahead of the clock.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine_->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::shared_ptr<moto_test::ScriptedTapTap> tap_;
    std::shared_ptr<moto_test::ScriptedCompliance> compliance_;
    std::shared_ptr<moto_test::ScriptedAds> ads_;
    std::unique_ptr<adplatform::AdPlatformServer> server_;
};

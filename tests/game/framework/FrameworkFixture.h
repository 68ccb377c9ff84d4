/*
 * Gives framework tests a clean process: a temporary data folder, small in-memory tables, an
 * engine and cleared global state. SetUp builds these in order and TearDown takes them apart, and
 * both clear the global state so that nothing leaks in or out. Tests that need the full start-up
 * call StartApplication themselves after SetUp. ZoneGuard stands apart and covers a single scope
 * in which the time zone is changed.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "app/GameApplication.h"
#include "base/PlatformBridge.h"
#include "data/config/PublishSettingData.h"
#include "data/state/GameManager.h"
#include "engine/core/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/core/LocalClock.h"
#include "engine/scene/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/platform/Analytics.h"
#include "framework/FrameworkComponents.h"
#include "framework/SampleSound2D.h"
#include "framework/Sound2D.h"
#include "tests/game/GameFixtureBase.h"
#include "tests/game/data/config/SyntheticTables.h"

// Sets TZ for a test and puts the previous zone and the real clock back.
class ZoneGuard {
public:
    // The old value is copied into a string before setenv runs, since the pointer from getenv may
    // no longer be valid after the variable changes.
    explicit ZoneGuard(const char* zone) {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        setenv("TZ", zone, 1);
        // The C library reads TZ into its own state, so tzset is called after each change to make
        // local time follow it.
        tzset();
    }
    ~ZoneGuard() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        // Tests may fix the clock while the guard lives; an empty value ends that, whichever test
        // set it.
        engine::LocalClock::SetFixedNow(std::nullopt);
    }
    // A copy would restore the zone a second time, possibly after another guard had set its own.
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    // Empty means TZ was not set at all, which differs from being set to an empty string; the
    // destructor then unsets it.
    std::optional<std::string> saved_;
};

// A fresh engine, store (in a temporary folder) and in-memory tables per
// test: a main row whose constants start the player with 500 coins and 20
// gems and bound the steering sensitivity to [0.2, 1.2], a few texts and
// sounds. The application is started only by tests that need GameManager.Init.
class FrameworkFixture : public GameFixtureBase {
protected:
    void SetUp() override {
        OpenDataFolder("moto-framework-");
        // This comes after the data folder is opened, so that the deletion applies to the test's
        // store.
        engine::PlayerPrefs::DeleteAll();
        ResetProcessState();
        tables_ = std::make_unique<SyntheticTables>();
        // The third column, "c1", is the key of the row that ConstantRow builds; the two must
        // match for the constants to be found.
        tables_->Set("MainTemplate", SyntheticTables::Text({{"1001", "", "c1", "", "", "", "", "", "", ""}}));
        tables_->Set("ConstantTemplate", SyntheticTables::Text({ConstantRow()}));
        tables_->Set("StringTemplate", SyntheticTables::Text({{"@23001", "1st"},
                                                              {"@23002", "2nd"},
                                                              {"@23003", "3rd"},
                                                              {"@23004", "{0}th"},
                                                              {"@26001", "until the 7th"},
                                                              {"@26036", "until the new year"},
                                                              {"@6002", "Refresh"},
                                                              {"@900", "سلام {0}"}}));
        tables_->Set("SoundTemplate", SyntheticTables::Text({{"2001", "Audio/Sounds/home", "0", "0.8", "true"},
                                                             {"2002", "Audio/Sounds/race", "0", "0.6", "true"},
                                                             {"1012", "Audio/Sounds/click", "0", "1", "false"},
                                                             {"1001", "Audio/Sounds/tile", "0", "1", "false"},
                                                             {"1010", "Audio/Sounds/fly", "0", "1", "false"},
                                                             {"3001", "Audio/Sounds/engine", "0.5", "0.7", "true"},
                                                             {"9999", "Audio/Sounds/nothing", "0", "1", "false"}}));
        PublishSettingData::SetForTests(PublishSettingSO{});
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 7});
        RegisterFrameworkComponents();
    }

    void TearDown() override {
        // The engine goes first, so that objects destroyed with it still find the tables and
        // global state in place; the data folder is closed last.
        engine_.reset();
        tables_.reset();
        ResetProcessState();
        PublishSettingData::ResetForTests();
        CloseDataFolder();
    }

    // All 24 columns start as "0" and only those a test depends on are filled in. The positions
    // follow the table's column order, so a column inserted there shifts these indexes.
    static std::vector<std::string> ConstantRow() {
        // key, then the constant columns in table order.
        std::vector<std::string> row(24, "0");
        row[0] = "c1";
        row[1] = "20";    // initialGem
        row[2] = "500";   // initialCoin
        row[19] = "0.2";  // Sensitivity_min
        row[20] = "1.2";  // Sensitivity_max
        return row;
    }

    static void ResetProcessState() {
        GameManager::ResetForTests();
        GameManager::ResetFrameworkStateForTests();
        PlatformBridge::ResetForTests();
        Sound2D::ResetForTests();
        SampleSound2D::ResetForTests();
        // These accessors return references to the stored hooks, so the assignment clears them. A
        // hook left behind could call into objects of a finished test.
        SampleSound2D::OnKey2Audio() = nullptr;
        SampleSound2D::OnKey2AudioNoParam() = nullptr;
        engine::Analytics::ResetForTests();
        engine::Time::Reset();
        GameApplication::StartupScene() = "";
        GameApplication::Language().reset();
    }

    // The start-up sequence, which chooses the configuration row.
    void StartApplication() {
        engine::GameObject::Create("GameApplication")->AddComponent<GameApplication>();
        // A fatal assertion in a helper returns only from the helper. The calling test goes on
        // unless it checks HasFatalFailure.
        ASSERT_TRUE(GameManager::initialized());
    }
};

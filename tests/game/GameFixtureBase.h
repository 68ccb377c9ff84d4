#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/scene/Engine.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/game/data/config/SyntheticTables.h"

// What the game fixtures share: a fresh temporary data folder with the player
// store open in it, and the slots for the in-memory tables and the engine.
// Each fixture fills the tables, starts the engine and resets its own process
// state between OpenDataFolder and CloseDataFolder.
class GameFixtureBase : public ::testing::Test {
protected:
    // Points the persistent data path at a new folder named prefix + a random
    // number under the temporary folder and opens the store there.
    void OpenDataFolder(const std::string& prefix) {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        engine::Application::SetPersistentDataPath(dir_.string());
        engine::PlayerPrefs::Open(PrefsFile());
    }

    // Closes the store, clears the data path and removes the folder.
    void CloseDataFolder() {
        engine::PlayerPrefs::Close();
        engine::Application::SetPersistentDataPath("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path PrefsFile() const { return dir_ / "prefs.sqlite"; }

    // Drops unsaved changes as a crash would, then opens the store again.
    void CrashAndRestart() {
        engine::PlayerPrefs::SimulateCrashForTests();
        engine::PlayerPrefs::Open(PrefsFile());
    }

    std::filesystem::path dir_;
    std::unique_ptr<SyntheticTables> tables_;
    std::unique_ptr<engine::Engine> engine_;
};

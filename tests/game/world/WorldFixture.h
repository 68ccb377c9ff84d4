/*
 * Gives each test a new engine with a GameWorldMap, and asset roots that look in a temporary
 * folder first. Asset roots, loaded prefabs, the catalogue and the publish settings are static
 * state that outlives a test, so SetUp replaces what it needs and TearDown puts it back. A test
 * typically describes a map with Segment and Element, hands it to map_ and calls LoadFully to step
 * the engine until it is built.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/config/PublishSettingData.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Json.h"
#include "engine/scene/Addressables.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Transform.h"
#include "engine/run/EngineAreas.h"
#include "world/GameWorldMap.h"
#include "world/MapUnit.h"
#include "world/WorldComponents.h"

// A fresh engine per test, the world's components, and a temporary asset
// root in front of the game's own holding small test prefabs: a segment
// "seg/a" (and "seg/b"), and one element of each kind under its folder.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineAreas();
        RegisterWorldComponents();
        std::random_device rd;
        // The random suffix keeps test processes running side by side apart, since TearDown
        // deletes the whole folder.
        dir_ = std::filesystem::temp_directory_path() / ("moto-world-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        savedRoots_ = engine::AssetPaths::Roots();
        // The temporary folder goes first and the saved roots follow, so the game's own assets
        // remain reachable.
        std::vector<std::filesystem::path> roots{dir_};
        roots.insert(roots.end(), savedRoots_.begin(), savedRoots_.end());
        engine::AssetPaths::SetRoots(roots);
        // Cleared after the roots change, so that nothing loaded under the previous roots is
        // carried into this test.
        engine::PrefabLibrary::UnloadAll();
        engine::Addressables::ReloadCatalogue();
        for (const char* s : {"seg/a", "seg/b"}) WritePrefab(s, engine::Json::array());
        const std::vector<std::pair<std::string, std::string>> kinds = {
            {"Accelerator/accelerator02", "MapUnitAccelerator"}, {"Accelerator/accelerator03", "MapUnitAccelerator"},
            {"Accelerator/jump", "MapUnitJumpPlatform"},         {"Terminal/terminal", "MapUnitTerminal"},
            {"Vehicle/car", "MapUnitVehicle"},                   {"Walker/walker", "MapUnitWalker"},
            {"AirBlock/block", "MapUnitAirBlock"},               {"Treasure/gem", "MapUnitGem"},
            {"Obstacle/barrel", "MapUnitObstacle"},              {"SlowZone/mud", "MapUnitSlowZone"},
            {"Animated/rock", "MapUnitAnimated"},                {"Cliff/cliff", "MapUnitCliff"},
            {"DeathZone/pit", "MapUnitDeathZone"}};
        // Uses the prefix that Element adds, so Element("Vehicle/car", 20) refers to the prefab
        // written here.
        for (const auto& [path, type] : kinds)
            WritePrefab("Entities/MapElement/" + path, engine::Json::array({{{"type", type}}}));
        engine_ = std::make_unique<engine::Engine>();
        root_ = engine::GameObject::Create("GameWorldMap");
        map_ = root_->AddComponent<GameWorldMap>();
    }

    void TearDown() override {
        // The engine goes first, while the prefabs and roots its objects were built from are still
        // in place.
        engine_.reset();
        engine::PrefabLibrary::UnloadAll();
        engine::AssetPaths::SetRoots(savedRoots_);
        engine::Addressables::ReloadCatalogue();
        PublishSettingData::ResetForTests();
        // The error-code overload keeps a failed delete from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void WritePrefab(const std::string& path, const engine::Json& components) {
        const std::filesystem::path file = dir_ / (path + ".prefab");
        std::filesystem::create_directories(file.parent_path());
        // "Vehicle/car" gives "car". Without a slash, rfind returns npos and adding 1 wraps to 0,
        // so the whole path is the name.
        const std::string name = path.substr(path.rfind('/') + 1);
        std::ofstream(file) << engine::Json{{"name", name}, {"components", components}}.dump();
    }

    static void SetLevelRepeat(int repeat) {
        // Every other setting keeps its default; TearDown's ResetForTests undoes the override.
        PublishSettingSO s;
        s.levelRepeat = repeat;
        PublishSettingData::SetForTests(s);
    }

    // Steps until the loader has built everything (or gives up).
    void LoadFully(int maxFrames = 2000) {
        // Running out of frames is not reported, so a test that depends on a full load should
        // check both flags itself.
        for (int i = 0; i < maxFrames && !(map_->mapSegmentsLoaded() && map_->mapElementsLoaded()); ++i)
            engine_->Step();
    }

    // posZ and length are taken as JSON values, so a test can pass something other than a plain
    // number.
    static engine::Json Segment(const std::string& path, engine::Json posZ, engine::Json length) {
        return {{"path", path}, {"posZ", std::move(posZ)}, {"posX", 0}, {"posY", 0}, {"length", std::move(length)}};
    }
    // Note the order: z, the distance along the track, comes before x.
    static engine::Json Element(const std::string& path, double z, double x = 0.0) {
        return {{"path", "Entities/MapElement/" + path}, {"px", x}, {"pz", z}, {"py", 0.0}};
    }

    std::filesystem::path dir_;
    std::vector<std::filesystem::path> savedRoots_;
    std::unique_ptr<engine::Engine> engine_;
    engine::GameObject* root_ = nullptr;
    GameWorldMap* map_ = nullptr;
};

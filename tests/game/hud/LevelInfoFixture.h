/*
 * Adds to HudFixture what a level info bar works with: a camera, a full-screen layer, a theme and
 * a motorcycle with its rider. UseTheme comes before Bar, because Bar passes on only a level type
 * and a mode and the theme travels through ThemeManager. Host only builds the motorcycle; the test
 * hands it to the bar through info_->host. Child, RectOf and Text go through info_, so they need
 * Bar to have run.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/config/LevelTemplate.h"
#include "data/config/ThemeTemplate.h"
#include "data/state/Theme.h"
#include "data/state/ThemeManager.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "hud/GameWorldLevelInfo.h"
#include "tests/game/hud/HudFixture.h"
#include "world/Driver.h"
#include "world/MotorcycleHost.h"

// The level info bar on its shipped layout over a 720 × 1280 overlay canvas
// with a main camera looking down the track, a theme of chosen levels and a
// player motorcycle with a rider.
class LevelInfoFixture : public HudFixture {
protected:
    void SetUp() override {
        // Comes first because the layer below is parented to the canvas it makes.
        HudFixture::SetUp();
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        // At z = -8 the default rider spine, at z = 6, is 14 units further along the track.
        cam->transform()->SetPosition({0, 3, -8});
        camera_ = cam->AddComponent<engine::Camera>();
        top_ = engine::GameObject::Create("TopLayer", canvas_->transform());
        top_->ReplaceTransform<engine::RectTransform>();
        // The cast is sound only because the line above has just put a RectTransform in place.
        auto* rect = static_cast<engine::RectTransform*>(top_->transform());
        // Anchors in opposite corners with zero offsets stretch the layer over the whole canvas.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }

    // A theme of `types` whose level `current` is next, followed by another.
    void UseTheme(const std::vector<LevelType>& types, int current, int playTimes) {
        // Rows are made in memory, so a test picks the order of levels without depending on the
        // shipped table. The index in current counts from 0 and must lie inside types.
        auto row = std::make_shared<ThemeTemplate>();
        row->icon = "theme_icon_03";
        for (LevelType t : types) {
            auto level = std::make_shared<LevelTemplate>();
            level->type = t;
            row->levelList.push_back(level);
        }
        auto nextRow = std::make_shared<ThemeTemplate>();
        nextRow->icon = "theme_icon_04";
        theme_ = std::make_shared<Theme>(row);
        nextTheme_ = std::make_shared<Theme>(nextRow);
        theme_->SetNext(nextTheme_);
        ThemeManager& themes = ThemeManager::Instance();
        // Written straight into the manager, with no run started; HudFixture resets the manager
        // around each test.
        themes.currentTheme = theme_;
        themes.currentLevelIndexInTheme = current;
        themes.playTimes = playTimes;
    }

    // Overwrites info_, so after a second call the helpers below read the newer bar.
    GameWorldLevelInfo* Bar(LevelType type, GameScene::SceneMode mode) {
        info_ = GameWorldLevelInfo::Create(top_->transform(), type, mode);
        return info_;
    }

    // The player's motorcycle with a rider whose spine is at `spine`.
    MotorcycleHost* Host(engine::Vector3 spine = {0, 1.2f, 6}) {
        auto* go = engine::GameObject::Create("host");
        host_ = go->AddComponent<MotorcycleHost>();
        auto* riderGo = engine::GameObject::Create("rider", go->transform());
        rider_ = riderGo->AddComponent<Driver>();
        auto* bone = engine::GameObject::Create("Bip001 Spine", riderGo->transform());
        bone->transform()->SetPosition(spine);
        // No rider model is loaded, so the spine bone is made by hand and wired to the field the
        // model would otherwise fill.
        rider_->mBip001Spine = bone->transform();
        host_->set_driver(rider_);
        return host_;
    }

    engine::GameObject* Child(const char* name) const { return info_->Child(name); }
    bool ChildActive(const char* name) const {
        engine::GameObject* go = Child(name);
        // Looks at the child's own flag, so unlike Active it stays true when a parent is hidden.
        return go && go->activeSelf();
    }
    engine::RectTransform* RectOf(const char* name) const {
        engine::GameObject* go = Child(name);
        // Null both when the child is missing and when it has a plain transform.
        return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    }
    std::string Text(const char* name) const { return TextOf(info_->gameObject(), name); }

    engine::Camera* camera_ = nullptr;
    engine::GameObject* top_ = nullptr;
    GameWorldLevelInfo* info_ = nullptr;
    // Null, like rider_, until Host has been called.
    MotorcycleHost* host_ = nullptr;
    Driver* rider_ = nullptr;
    std::shared_ptr<Theme> theme_;
    std::shared_ptr<Theme> nextTheme_;
};

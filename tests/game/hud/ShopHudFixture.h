#pragma once
// A HUD fixture whose shop starts empty and is emptied again afterwards, for
// panels that sell, grant or show shop items.
#include "data/state/ShopManager.h"
#include "tests/game/hud/HudFixture.h"

class ShopHudFixture : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        ShopManager::ResetForTests();
    }
    void TearDown() override {
        HudFixture::TearDown();
        ShopManager::ResetForTests();
    }
};

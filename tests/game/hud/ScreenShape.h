#pragma once
#include "engine/graphics/Screen.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"

// A device's screen for the HUD tests: its size in pixels and the insets a
// notch or rounded corners take from its safe area.
struct ScreenShape {
    const char* name;
    int width;
    int height;
    int insetTop;
    int insetBottom;

    engine::Rect SafeArea() const {
        return engine::Rect(0.0f, float(insetBottom), float(width), float(height - insetTop - insetBottom));
    }
};

// The shapes the panels are checked at: the design screen, a tall phone with
// a notch and a home bar, and a 3:4 tablet.
inline const ScreenShape kDesignScreen{"phone", 720, 1280, 0, 0};
inline const ScreenShape kTallNotchedScreen{"tall", 1080, 2340, 132, 63};
inline const ScreenShape kTabletScreen{"tablet", 1536, 2048, 0, 0};

// Gives the test's screen this shape and sets the canvas up as the game
// scene's is (the whole design kept on screen); returns the pop-up layer
// that keeps to the safe area, as panels are opened in the game.
inline engine::Transform* ShapeScreen(const ScreenShape& shape, engine::GameObject* canvas) {
    engine::Screen::SetResolution(shape.width, shape.height, false);
    engine::Screen::SetSafeArea(shape.SafeArea());
    if (auto* scaler = canvas->GetComponent<engine::CanvasScaler>()) {
        scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
        scaler->matchWidthOrHeight = 0.5f;
    }
    engine::GameObject* layer = engine::GameObject::Create("PopupLayer", canvas->transform());
    auto* rt = layer->ReplaceTransform<engine::RectTransform>();
    rt->SetAnchors(engine::Vector2(0, 0), engine::Vector2(1, 1));
    rt->SetSizeDelta(engine::Vector2(0, 0));
    layer->AddComponent<engine::SafeAreaFitter>();
    return layer->transform();
}

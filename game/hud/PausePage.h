#pragma once
#include <functional>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Event.h"
#include "framework/PopupPanel.h"

namespace engine {
class Transform;
}

// The pause page of a run: the settings dashboard, continue (closes the
// page, then onClose) and back to the main menu (onPressMainMenu). Its
// buttons answer once the dashboard has loaded; the page animates on
// unscaled time while the game stands still.
class PausePage : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<PausePage>& d) { d.Name("PausePage").Base<PopupPanel>(); }
    static constexpr const char* kLayout = "UI/Prefabs/PausePanel";
    static constexpr const char* kDashboard = "UI/Prefabs/SettingDashboard";

    // The page is up at once, so the pause shows in the frame it was asked
    // for; the dashboard under it loads in the background.
    static void Create(engine::Transform* parent, std::function<void()> closeCallback,
                       std::function<void()> gobackCallback);

    engine::Event<> onPressMainMenu;

    void Awake() override;
    void OnPressContinue();
    void OnPressMainMenu();
    void OnClickMainMenu() { OnPressMainMenu(); }
    bool buttonsWired() const { return wired_; }

private:
    void OnDashboard(engine::GameObject* dashboard);
    void WireButtons();
    bool wired_ = false;
    bool closed_ = false;
};

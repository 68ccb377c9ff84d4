/*
 * Puts up the pause page and takes the player's choice. Create instantiates the layout and hooks
 * up the callbacks, while Awake fills the texts and starts loading the dashboard. When that load
 * ends, with or without a result, OnDashboard wires the buttons, and the first press on either of
 * them decides the outcome.
 */
#include "hud/PausePage.h"

#include "activities/PanelTexts.h"
#include "dialogs/SettingBoard.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"
#include "hud/HudView.h"
#include "services/SDKController.h"

void PausePage::Create(engine::Transform* parent, std::function<void()> closeCallback,
                       std::function<void()> gobackCallback) {
    engine::GameObject* go = OrukUtils::Instantiate(kLayout, HudView::ParentOrRootCanvas(parent));
    if (!go) {
        engine::Debug::LogError("PausePage: the pause layout is missing");
        return;
    }
    auto* page = go->AddComponent<PausePage>();
    if (closeCallback) page->onClose.Add(std::move(closeCallback));
    if (gobackCallback) page->onPressMainMenu.Add(std::move(gobackCallback));
}

void PausePage::Awake() {
    PopupPanel::Awake();
    FillTexts();
    engine::Ref<PausePage> self(this);
    // The page can be gone by the time the load ends, hence the Ref and the check.
    OrukUtils::GetTempHandle(kDashboard)->Completed([self](engine::PrefabLoad& op) {
        if (!self) return;
        engine::GameObject* node = OrukUtils::FindGameObjectByNameInAllChildren(self->gameObject(), "DashboardNode");
        // The board is null both when the prefab failed to load and when the layout has no
        // DashboardNode; OnDashboard treats the two alike.
        engine::GameObject* board = op.result && node ? engine::Instantiate(op.result, node->transform()) : nullptr;
        self->OnDashboard(board);
    });
}

void PausePage::OnDashboard(engine::GameObject* dashboard) {
    if (dashboard) {
        PanelTexts::FillAll(dashboard);  // the switches' and the slider's names
        // The component is added only if the prefab doesn't bring its own, so there are never two
        // from here.
        if (!dashboard->GetComponent<SettingBoard>()) dashboard->AddComponent<SettingBoard>();
    } else {
        // Without its settings the page must still let the player go on.
        engine::Debug::LogError("PausePage: the settings dashboard did not load; the page goes on without it");
    }
    WireButtons();
}

void PausePage::WireButtons() {
    // A second call would add the handlers twice and run each press twice.
    if (wired_) return;
    wired_ = true;
    engine::Ref<PausePage> self(this);
    if (auto* b = OrukUtils::FindComponent<CustomButton>(gameObject(), "continue")) b->onClick.Add([self] {
            if (self) self->OnPressContinue();
        });
    if (auto* b = OrukUtils::FindComponent<CustomButton>(gameObject(), "mainMenu")) b->onClick.Add([self] {
            if (self) self->OnPressMainMenu();
        });
}

void PausePage::OnPressContinue() {
    // The flag is shared with OnPressMainMenu, so a press on the other button while the page is
    // closing is ignored.
    if (closed_) return;
    closed_ = true;
    Close();
}

void PausePage::OnPressMainMenu() {
    if (closed_) return;
    // This path does not call Close; leaving is up to the onPressMainMenu handlers, which run
    // before the banner is hidden.
    closed_ = true;  // the scene is being left
    onPressMainMenu.Invoke();
    SDKController::HideBannerAd();
}

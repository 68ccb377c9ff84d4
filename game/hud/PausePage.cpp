#include "hud/PausePage.h"

#include "engine/scene/GameObject.h"
#include "hud/HudView.h"

void PausePage::Create(engine::Transform* parent, std::function<void()> closeCallback,
                       std::function<void()> gobackCallback) {
    engine::GameObject* go = HudView::Root("PausePanel", parent, 0.6f);
    auto* page = go->AddComponent<PausePage>();
    if (closeCallback) page->onClose.Add(std::move(closeCallback));
    if (gobackCallback) page->onPressMainMenu.Add(std::move(gobackCallback));
    HudView::Label("title", go->transform(), "Paused", 64, engine::Vector2(0, 260));
    HudView::Button("resumeBtn", go->transform(), "Resume", engine::Vector2(0, 0), [page] { page->Close(); });
    HudView::Button("homeBtn", go->transform(), "Home", engine::Vector2(0, -160), [page] { page->OnClickMainMenu(); });
}

void PausePage::Close() {
    engine::Object::Destroy(gameObject());
    onClose.Invoke();
}

void PausePage::OnClickMainMenu() { onPressMainMenu.Invoke(); }

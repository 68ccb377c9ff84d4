#include "hud/DragToControlPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "hud/HudView.h"

namespace {
engine::Ref<DragToControlPanel>& Instance() {
    static engine::Ref<DragToControlPanel> instance;
    return instance;
}
}  // namespace

void DragToControlPanel::Show() {
    if (Instance()) return;
    engine::GameObject* go = HudView::Root("DragToControlPanel", nullptr, 0.3f);
    if (auto* image = go->GetComponent<engine::Image>()) image->raycastTarget = false;  // the touch goes through
    HudView::Label("hint", go->transform(), "Drag to control", 48, engine::Vector2(0, -200));
    Instance() = go->AddComponent<DragToControlPanel>();
}

void DragToControlPanel::Hide() {
    if (DragToControlPanel* panel = Instance().get()) engine::Object::Destroy(panel->gameObject());
    Instance() = nullptr;
}

bool DragToControlPanel::shown() { return Instance().IsValid(); }

void DragToControlPanel::OnDestroy() {
    if (Instance().get() == this) Instance() = nullptr;
}

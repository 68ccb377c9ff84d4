#include "activities/OneLifePanel.h"

#include "framework/LayoutOpener.h"

void OneLifePanel::Create(engine::Transform* parent, std::function<void()> closeCallback,
                          std::function<void()> motorChanged) {
    LayoutOpener::OpenAsync<OneLifePanel>(
        kLayout, parent,
        [closeCallback, motorChanged](OneLifePanel* panel) {
            panel->motorChanged = motorChanged;
            if (closeCallback) panel->onClose.Add(closeCallback);
        },
        closeCallback);
}

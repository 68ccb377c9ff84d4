#include "activities/ChallengeBossPanel.h"

#include "framework/LayoutOpener.h"

void ChallengeBossPanel::Create(engine::Transform* parent, std::function<void()> closeCallback) {
    enterNormalOpen() = false;
    LayoutOpener::OpenAsync<ChallengeBossPanel>(
        kLayout, parent,
        [closeCallback](ChallengeBossPanel* panel) {
            if (closeCallback) panel->onClose.Add(closeCallback);
        },
        closeCallback);
}

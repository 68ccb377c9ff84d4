#include "activities/StarWarPanel.h"

#include "framework/LayoutOpener.h"

void StarWarPanel::Create(engine::Transform* parent, std::function<void()> closeCallback) {
    LayoutOpener::OpenAsync<StarWarPanel>(
        kLayout, parent,
        [closeCallback](StarWarPanel* panel) {
            if (closeCallback) panel->onClose.Add(closeCallback);
        },
        closeCallback);
}

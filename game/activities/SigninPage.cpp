#include "activities/SigninPage.h"

#include "framework/LayoutOpener.h"

void SigninPage::Create(engine::Transform* parent, std::function<void()> closeCallback,
                        std::function<void(bool)> changed) {
    LayoutOpener::OpenAsync<SigninPage>(
        kLayout, parent,
        [closeCallback, changed](SigninPage* panel) {
            panel->changed = changed;
            if (closeCallback) panel->onClose.Add(closeCallback);
        },
        closeCallback);
}

#pragma once
#include <functional>

#include "engine/scene/Transform.h"
#include "framework/PopupPanel.h"

// The sign-in calendar. changed(true) follows a weapon reward, changed(false) a motorcycle reward (the item is then owned and selected).
class SigninPage : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<SigninPage>& d) { d.Name("SigninPage").Base<PopupPanel>(); }

    static constexpr const char* kLayout = "SigninPanel";

    static void Create(engine::Transform* parent, std::function<void()> closeCallback, std::function<void(bool)> changed);

    std::function<void(bool)> changed;
};

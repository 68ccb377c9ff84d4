#pragma once
#include <functional>

#include "engine/scene/Transform.h"
#include "framework/PopupPanel.h"

// The one-life challenge entry: start, continue or claim the challenge's rewards. Its runs start from the panel; motorChanged is raised once the final reward motorcycle is owned and selected.
class OneLifePanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<OneLifePanel>& d) { d.Name("OneLifePanel").Base<PopupPanel>(); }

    static constexpr const char* kLayout = "ChallengePanel";

    static void Create(engine::Transform* parent, std::function<void()> closeCallback, std::function<void()> motorChanged);

    std::function<void()> motorChanged;
};

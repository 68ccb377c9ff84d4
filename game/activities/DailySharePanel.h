#pragma once

#include "engine/scene/Transform.h"
#include "framework/PopupPanel.h"

// The once-a-day share reward panel.
class DailySharePanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<DailySharePanel>& d) { d.Name("DailySharePanel").Base<PopupPanel>(); }

    static constexpr const char* kLayout = "DailySharePanel";

    static void Create(engine::Transform* parent);
};

#pragma once
#include <functional>

#include "engine/scene/Transform.h"
#include "framework/PopupPanel.h"

// The star-war entry: its attempts, their recovery and the lottery; its runs start from the panel.
class StarWarPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<StarWarPanel>& d) { d.Name("StarWarPanel").Base<PopupPanel>(); }

    static constexpr const char* kLayout = "NewyearPanel";

    static void Create(engine::Transform* parent, std::function<void()> closeCallback);

};

#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/PopupPanel.h"

// The once-a-day share reward panel. The share call tells nothing back, so a
// trip away from the game (a pause, then the focus back) while the panel is
// up counts as the share and pays today's gems.
class DailySharePanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<DailySharePanel>& d) { d.Name("DailySharePanel").Base<PopupPanel>(); }

    static constexpr const char* kLayout = "DailySharePanel";
    static constexpr const char* kSharedText = "今日已分享，明日再来！";

    static void Create(engine::Transform* parent);

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void RefreshGemCount();
    void OnClickShare();
    // Pays today's reward once.
    void ShareSuccess();

    bool hasExit = false;
    bool todayShared = false;

private:
    engine::Ref<engine::Transform> gemIconTrans_;
};

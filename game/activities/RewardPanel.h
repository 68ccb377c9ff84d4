#pragma once

#include "engine/scene/Transform.h"
#include "framework/PopupPanel.h"

// Shows a won coin or gem amount and pays it on its "get" button; the box
// then leaves the screen a second later (it has no close button).
class RewardPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<RewardPanel>& d) { d.Name("RewardPanel").Base<PopupPanel>(); }

    enum class RewardType { coin = 0, gem = 1 };
    static constexpr const char* kLayout = "RewardBox";
    static constexpr float kLeaveDelay = 1.0f;

    // Without its layout the amount is paid at once, so a won reward is
    // never lost.
    static void Create(RewardType type, int count);
    // Flies the currency from `from` (may be null) and adds it with the
    // reason "redeem".
    static void Pay(RewardType type, int count, engine::Transform* from);

    void Awake() override;
    // Shows the amount and the currency's picture at its own size.
    void Init(RewardType type, int count);
    // The "get" button: pays once, switches the button off and removes the box.
    void Get();

    RewardType type = RewardType::coin;
    int count = 0;
    bool paid() const { return paid_; }

private:
    bool paid_ = false;
};

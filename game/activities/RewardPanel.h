#pragma once

#include "framework/PopupPanel.h"

// Shows a won coin or gem amount and pays it on its button.
class RewardPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<RewardPanel>& d) { d.Name("RewardPanel").Base<PopupPanel>(); }

    enum class RewardType { coin = 0, gem = 1 };
    static constexpr const char* kLayout = "RewardBox";

    // Without its layout the amount is paid at once, so a won reward is
    // never lost.
    static void Create(RewardType type, int count);
    // Flies the currency from `from` (may be null) and adds it with the
    // reason "redeem".
    static void Pay(RewardType type, int count, engine::Transform* from);

    void Init(RewardType type, int count);
    // The "get" button: pays once and closes.
    void Get();

    RewardType type = RewardType::coin;
    int count = 0;

private:
    bool paid_ = false;
};

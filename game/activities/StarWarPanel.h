#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Transform.h"
#include "framework/PopupPanel.h"

class ShopDataMotorcycle;

// The star-war entry: the lottery's draws, whether its big prize is still
// the motorcycle, the attempts left with their recovery countdown, and
// either play (spends an attempt) or a video that restores the attempts and
// starts a run at once.
class StarWarPanel : public PopupPanel {
public:
    static void Declare(engine::ComponentDecl<StarWarPanel>& d) { d.Name("StarWarPanel").Base<PopupPanel>(); }

    static constexpr const char* kLayout = "NewyearPanel";

    static void Create(engine::Transform* parent, std::function<void()> closeCallback);

    void Awake() override;

    void RepeatOnUpdate();
    void CancelOnUpdate();
    void OnUpdate();
    void OnClickPlay();
    void OnClickFree();

private:
    void SetText(const char* name, const std::string& value);

    std::shared_ptr<ShopDataMotorcycle> mMotorData;
};

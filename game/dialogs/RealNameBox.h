#pragma once
#include <optional>

#include "base/TovuApplication.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// The real-name and anti-addiction dialog. One is open at a time.
class RealNameBox : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<RealNameBox>& d) {
        d.Name("RealNameBox").Base<engine::MonoBehaviour>();
    }

    static RealNameBox* Show();
    // Nothing for the limit types None and PreReminder; otherwise opens the
    // dialog (or re-initialises the open one) with the notice.
    static RealNameBox* AntiAddictionNotified(const TovuApplication::AntiAddictionResultModel& model);
    static RealNameBox* instance();

    void Init(std::optional<TovuApplication::AntiAddictionResultModel> model);
    const std::optional<TovuApplication::AntiAddictionResultModel>& model() const { return model_; }

    void OnPressVerify();
    void OnPressQuit();
    void OnDestroy() override;

private:
    static RealNameBox* Open();
    std::optional<TovuApplication::AntiAddictionResultModel> model_;
};

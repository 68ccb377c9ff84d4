/*
 * Keeps one shared dialog and uses it both for verification requests and for play-limit notices.
 * Show and AntiAddictionNotified go through Open, which reuses the live box, and then call Init to
 * set what it is about. OnPressVerify hands over to the platform bridge, whose result may close
 * the box.
 */
#include "dialogs/RealNameBox.h"

#include <string>

#include "base/PlatformBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"

namespace {
engine::Ref<RealNameBox>& Live() {
    static engine::Ref<RealNameBox> live;
    return live;
}
}  // namespace

RealNameBox* RealNameBox::instance() { return Live().get(); }

RealNameBox* RealNameBox::Open() {
    if (RealNameBox* live = Live().get()) return live;
    RealNameBox* box = engine::GameObject::Create("RealNameDialog")->AddComponent<RealNameBox>();
    Live() = box;
    return box;
}

RealNameBox* RealNameBox::Show() {
    RealNameBox* box = Open();
    box->Init(std::nullopt);
    return box;
}

RealNameBox* RealNameBox::AntiAddictionNotified(const TovuApplication::AntiAddictionResultModel& model) {
    using Limit = TovuApplication::AntiAddictionLimitType;
    if (model.limitType == Limit::None || model.limitType == Limit::PreReminder) return nullptr;
    RealNameBox* box = Open();
    box->Init(model);
    return box;
}

void RealNameBox::Init(std::optional<TovuApplication::AntiAddictionResultModel> model) {
    // The earlier model is replaced: calling Show while a notice is open turns it into a
    // verification request, which is what an empty model means.
    model_ = model;
    if (model_)
        engine::Debug::Log("RealNameBox: play limit " + std::to_string(static_cast<int>(model_->limitType)) +
                           ", " + std::to_string(model_->remainingTime) + " s left");
    else
        engine::Debug::Log("RealNameBox: real-name verification requested");
}

void RealNameBox::OnPressVerify() {
    TovuApplication* bridge = PlatformBridge::Instance();
    if (!bridge) {
        engine::Debug::LogError("RealNameBox: no application bridge to verify with");
        return;
    }
    // The result may arrive after the box is gone, so the callback holds a Ref and asks it for the
    // box instead of using `this`.
    engine::Ref<RealNameBox> self(this);
    bridge->DealRealNameVerified([self](TovuApplication::RealNameVerifiedResult result) {
        engine::Debug::Log("RealNameBox: verification result " + std::to_string(static_cast<int>(result)));
        // Other results leave the box open, so the player can try again.
        if (result == TovuApplication::RealNameVerifiedResult::SuccForAdult ||
            result == TovuApplication::RealNameVerifiedResult::AlreadyVerified)
            if (RealNameBox* box = self.get()) engine::Object::Destroy(box->gameObject());
    });
}

void RealNameBox::OnPressQuit() {
    if (TovuApplication* bridge = PlatformBridge::Instance()) bridge->QuitApp();
}

void RealNameBox::OnDestroy() {
    // Cleared only if it still refers to this box, so that the end of an old box cannot drop the
    // reference to a newer one.
    if (Live().get() == this) Live() = nullptr;
}

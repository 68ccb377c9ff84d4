/*
 * Runs the first screen from the logos to the start page and ties the start button to the SDK
 * login. Show prepares the layout and BuildSequence queues the fades; their end leads through
 * OnSequenceEnd and OnSplashOver to the privacy question or straight to EnterGameScene, which
 * starts the login. The result comes back as an event that enables the button, and a click then
 * runs the callback given to Show. Children are found by name and missing ones are passed over, so
 * even a bare splash gets as far as the login.
 */
#include "app/SplashNode.h"

#include "app/GameApplication.h"
#include "base/EventController.h"
#include "base/SDKControllerBase.h"
#include "data/config/PublishSettingData.h"
#include "data/state/GameManager.h"
#include "dialogs/MessageBox.h"
#include "engine/core/Log.h"
#include "engine/math/Vector2.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/CustomButton.h"
#include "framework/OrukUtils.h"
#include "services/SDKController.h"

namespace tw = engine::tween;
using Channel = TovuApplication::Channel;

namespace {

void SetGroup(engine::CanvasGroup* group, float alpha, bool on) {
    if (!group) return;
    group->alpha = alpha;
    group->interactable = on;
    group->blocksRaycasts = on;
}

// False for the four channels that skip the privacy question; there OnSplashOver goes directly to
// the login, and EnterGameScene still stores the key.
bool PrivacyChannel(ChannelType type) {
    return type != ChannelType::Taptap && type != ChannelType::KuaishouMiniOversea &&
           type != ChannelType::FacebookMini && type != ChannelType::XiaomiH5Oversea;
}

}  // namespace

void SplashNode::Awake() {
    // Both listeners are filed under this object, which is how OnDestroy finds them; left in
    // place, they would be called on a destroyed splash.
    EventController::sdkLoginResultEvent().Add(this, &SplashNode::SDKLoginResult);
    SDKController::loginRetryEvent().Add(this, &SplashNode::ShowConnecting);
}

void SplashNode::OnDestroy() {
    EventController::sdkLoginResultEvent().RemoveAll(this);
    SDKController::loginRetryEvent().RemoveAll(this);
}

engine::GameObject* SplashNode::Child(const std::string& name) {
    if (name == "SplashNode") return gameObject();
    engine::Ref<engine::GameObject>& slot = mChildren[name];
    // An empty slot is searched again at the next call, so a failed lookup is not remembered.
    if (!slot) slot = OrukUtils::FindGameObjectByNameInAllChildren(gameObject(), name);
    return slot.get();
}

void SplashNode::SetActive(const std::string& name, bool active) {
    if (engine::GameObject* go = Child(name)) go->SetActive(active);
}

CustomButton* SplashNode::startButton() { return ChildComponent<CustomButton>("StartButton"); }

bool SplashNode::startEnabled() const {
    // The lookup may fill the child cache and is therefore not const; the cast lets a plain query
    // use it.
    CustomButton* button = const_cast<SplashNode*>(this)->startButton();
    return button && button->enabled();
}

void SplashNode::FillTexts() {
    if (auto* health = ChildComponent<engine::Text>("healthTips")) health->text = GameManager::GetText(kHealthAdviceKey);
    for (engine::Text* text : GetComponentsInChildren<engine::Text>(false)) {
        const std::string& name = text->gameObject()->name;
        // An object whose name starts with '@' carries its text key as its name: one called
        // "@3006" shows GetText("@3006").
        if (!name.empty() && name[0] == '@') text->text = GameManager::GetText(name);
    }
}

void SplashNode::Show(std::function<void()> callback) {
    GameApplication* app = GameApplication::Instance();
    const Channel channel = app->channel();
    // Here the callback runs inside Show itself: mShown is not set, and neither the privacy
    // question nor the login is started by the splash.
    if (channel == Channel::android_csj || app->appTag() == "1001-belmar") {
        engine::Debug::Log("SplashNode: no splash on this channel; entering the game");
        if (callback) callback();
        return;
    }
    mShown = true;
    mCallback = std::move(callback);
    // Here rather than at creation: the layout is made before the application
    // object, and reading a text then would load the string table before the
    // language hook is in place.
    FillTexts();

    SetActive("kandorLogo", false);
    SetActive("taptapLogo", false);
    SetGroup(ChildComponent<engine::CanvasGroup>("BeginPage"), 0.0f, false);
    SetGroup(ChildComponent<engine::CanvasGroup>("logoNode"), 0.0f, false);
    if (CustomButton* button = startButton()) {
        button->onClick.Add(this, [this] {
            if (mCallback) mCallback();
        });
        // Stays disabled until SDKLoginResult reports success, even once the start page is
        // visible.
        button->SetEnabled(false);
    } else {
        engine::Debug::LogError("SplashNode: the layout has no \"StartButton\"");
    }

    if (channel != Channel::ios_jrtt && channel != Channel::android_jrtt) {
        SetActive("lumettaLogo", false);
        if (channel == Channel::android_middleeast) {
            SetActive("kandorLogo", true);
        } else if (app->appTag() == "taptap") {
            SetActive("taptapLogo", true);
        } else if (auto* logo = ChildComponent<engine::RectTransform>("nimbraLogo")) {
            logo->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
        }
    }
    // Has to follow the button set-up: with nothing to play it runs on to the login before
    // returning, and disabling the button after that could undo a login that had already
    // succeeded.
    BuildSequence();
    SetActive("ownerTip", PublishSettingData::channelType() == ChannelType::KuaishouMini);
}

void SplashNode::BuildSequence() {
    engine::CanvasGroup* logoGroup = ChildComponent<engine::CanvasGroup>("logoNode");
    engine::Text* health = ChildComponent<engine::Text>("healthTips");
    tw::SequenceHandle sequence = tw::Sequence();
    bool empty = true;
    if (PublishSettingData::NowChannelHasOrukLogo()) {
        // Started beside the sequence, not appended to it: the growth takes 3.0 seconds and so
        // continues past the 2.6 seconds of logo steps without delaying them.
        if (engine::GameObject* node = Child("logoNode"))
            tw::DOScale(node->transform(), kLogoScale, kLogoScaleDuration).SetTarget(node);
        sequence.AppendInterval(kLogoDelay);
        if (logoGroup) sequence.Append(tw::DOFade(logoGroup, 1.0f, kFade));
        sequence.AppendInterval(kLogoHold);
        empty = false;
    }
    if (PublishSettingData::NowChannelIsOversea()) {
        if (engine::GameObject* page = Child("BeginPage")) {
            if (engine::GameObject* age = OrukUtils::FindGameObjectByName(page, "AgeTips")) age->SetActive(false);
            if (engine::GameObject* advice = OrukUtils::FindGameObjectByName(page, "健康游戏忠告"))
                advice->SetActive(false);
        }
    } else {
        if (logoGroup) sequence.Append(tw::DOFade(logoGroup, 0.0f, kFade));
        if (health) sequence.Append(tw::DOFade(health, 1.0f, kFade));
        sequence.AppendInterval(kHealthHold);
        empty = false;
    }
    // Reached only overseas without a logo, where no step was added; the start page then opens at
    // once.
    if (empty) {
        sequence.Kill();
        OnSequenceEnd();
        return;
    }
    // The callback tests this reference before use, so an end that arrives when the splash is gone
    // does nothing.
    engine::Ref<SplashNode> self(this);
    sequence.AppendCallback([self] {
        if (SplashNode* splash = self.get()) splash->OnSequenceEnd();
    });
    sequence.SetTarget(gameObject());
}

void SplashNode::OnSequenceEnd() {
    // Overseas sequences have no fade-out for the logos, so they are hidden here in one step.
    if (auto* logoGroup = ChildComponent<engine::CanvasGroup>("logoNode")) logoGroup->alpha = 0.0f;
    SetActive("healthTips", false);
    SetGroup(ChildComponent<engine::CanvasGroup>("BeginPage"), 1.0f, true);
    mStartPageShown = true;
    OnSplashOver();
}

void SplashNode::OnSplashOver() {
    // Asks only when no answer is stored and the channel requires one. Refusing stores nothing and
    // quits.
    if (!SDKControllerBase::HasKey(kPrivacyKey) && PrivacyChannel(PublishSettingData::channelType())) {
        const bool myself = GameApplication::Instance()->myselfChannel();
        engine::Ref<SplashNode> self(this);
        MessageBox::Create(
            GameManager::GetText(myself ? "@3017" : "@3006"),
            [self] {
                if (SplashNode* splash = self.get()) splash->EnterGameScene();
            },
            [self] {
                if (SplashNode* splash = self.get()) splash->PrivacyCancel();
            },
            true);
        return;
    }
    EnterGameScene();
}

void SplashNode::EnterGameScene() {
    // The acceptance is saved before the login starts, so a failed login does not bring the
    // question back.
    if (!SDKControllerBase::HasKey(kPrivacyKey)) {
        SDKControllerBase::SetInt(kPrivacyKey, 1);
        engine::PlayerPrefs::Save();
    }
    SDKController::Login();
}

void SplashNode::PrivacyCancel() { SDKController::QuitApplication(); }

void SplashNode::SDKLoginResult(bool isSuccess) {
    // A failed result also disables a button that an earlier success had enabled, while the
    // connecting tip is hidden on success only.
    if (CustomButton* button = startButton()) button->SetEnabled(isSuccess);
    if (isSuccess) SetActive("connectingTip", false);
}

void SplashNode::ShowConnecting(float) {
    engine::GameObject* tip = Child("connectingTip");
    if (tip) tip->SetActive(true);
}

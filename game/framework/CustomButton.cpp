/*
 * Turns pointer events into press, release and click. Touch and Untouch switch mTouched and fade
 * the canvas group, and a click fires only if the button is still touched when the pointer goes
 * up. Separately, Update counts down once per enabling to report a shown ad button.
 */
#include "framework/CustomButton.h"

#include "base/PlatformBridge.h"
#include "base/TovuApplication.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/SampleSound2D.h"

namespace {
// Without an existing bridge the haptic is skipped.
void Haptic(TovuApplication::TapticImpactType type) {
    if (TovuApplication* bridge = PlatformBridge::Existing()) bridge->TapticImpact(type);
}
}  // namespace

std::function<void(int)>& CustomButton::adButtonShownReporter() {
    static std::function<void(int)> reporter;
    return reporter;
}

// Starts the countdown again, so a new tag is reported even if the old one already was.
void CustomButton::SetAdsTag(int adsTag) {
    adTrack = adsTag;
    mDelayTrackAd = kAdShownDelay;
    mHasTrackAd = false;
}

void CustomButton::Awake() {
    mCanvasGroup = GetComponent<engine::CanvasGroup>();
    if (!mCanvasGroup) mCanvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
}

void CustomButton::OnEnable() {
    if (!mCanvasGroup) return;  // before Awake
    // A fade still running would overwrite the alpha set next.
    engine::tween::Kill(mCanvasGroup.get());
    mCanvasGroup->alpha = 1.0f;
    mTouched = false;
    mDelayTrackAd = kAdShownDelay;
    mHasTrackAd = false;
}

void CustomButton::OnDisable() {
    if (!mCanvasGroup) return;
    engine::tween::Kill(mCanvasGroup.get());
    mCanvasGroup->alpha = kDisabledAlpha;
    // A press cut short by disabling must not count as a click on a later release.
    mTouched = false;
}

void CustomButton::Update() {
    if (mHasTrackAd) return;
    mDelayTrackAd -= engine::Time::unscaledDeltaTime();
    if (mDelayTrackAd >= 0.0f) return;
    // Set before the tag is looked at, so a button without a tag stops counting too.
    mHasTrackAd = true;
    if (adTrack != 0 && adButtonShownReporter()) adButtonShownReporter()(adTrack);
}

void CustomButton::FadeTo(float alpha) {
    engine::CanvasGroup* group = mCanvasGroup.get();
    if (!group) return;
    engine::tween::Kill(group);
    // The group is passed to the tween as well, so that Kill with the same pointer finds this
    // fade.
    engine::tween::DOFade([group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, alpha,
                          kFadeDuration, group)
        .SetEase(engine::tween::Ease::Linear)
        .SetUpdate(true);
}

void CustomButton::Touch() {
    // OnDrag calls this over and over; the check leaves one fade and one haptic per press.
    if (mTouched) return;
    FadeTo(kPressedAlpha);
    Haptic(TovuApplication::TapticImpactType::Light);
    mTouched = true;
}

void CustomButton::Untouch() {
    if (!mTouched) return;
    FadeTo(1.0f);
    mTouched = false;
}

// Climbs from the object under the pointer through its parents, so a hit on a label or icon inside
// the button counts. Without a pressed object the button itself is compared.
bool CustomButton::IsPointerOnButton(const engine::PointerEventData& eventData) const {
    const engine::GameObject* pressed = eventData.pointerPress.get();
    if (!pressed) pressed = gameObject();
    for (const engine::GameObject* under = eventData.pointerCurrentRaycast.gameObject.get(); under;) {
        if (under == pressed) return true;
        engine::Transform* parent = under->transform()->parent();
        under = parent ? parent->gameObject() : nullptr;
    }
    return false;
}

void CustomButton::OnPointerDown(engine::PointerEventData&) { Touch(); }

// Sliding off releases the button and sliding back presses it again.
void CustomButton::OnDrag(engine::PointerEventData& eventData) {
    if (IsPointerOnButton(eventData))
        Touch();
    else
        Untouch();
}

void CustomButton::OnBeginDrag(engine::PointerEventData&) {}
void CustomButton::OnEndDrag(engine::PointerEventData&) {}

void CustomButton::OnPointerUp(engine::PointerEventData&) {
    if (mTouched) {
        // A click handler may destroy the button. The reference tells whether it still exists
        // before members are touched again; the haptic needs no member and plays either way.
        const engine::Ref<CustomButton> self(this);
        onClick.Invoke();
        if (self) onClickWithSender.Invoke(this);
        if (self && NeedClickUpSound) SampleSound2D::PlayEffect("1012");
        Haptic(TovuApplication::TapticImpactType::Medium);
        if (!self) return;
    }
    Untouch();
}

void CustomButton::Declare(engine::ComponentDecl<CustomButton>& d) {
    d.Name("CustomButton")
        .Base<engine::MonoBehaviour>()
        .Field("adTrack", &CustomButton::adTrack)
        .Field("NeedClickUpSound", &CustomButton::NeedClickUpSound);
}

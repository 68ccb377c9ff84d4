#pragma once
#include <functional>

#include "engine/scene/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

// The game's button: dims to 30 % while pressed (0.1 s fades on unscaled
// time), 60 % while disabled; a light haptic on press; on a completed click
// onClick, onClickWithSender, the click sound "1012" and a medium haptic.
// A button that opens an ad reports once per enabling that it has been
// visible for 0.6 s.
class CustomButton : public engine::MonoBehaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    static constexpr float kPressedAlpha = 0.3f;
    static constexpr float kDisabledAlpha = 0.6f;
    static constexpr float kFadeDuration = 0.1f;
    static constexpr float kAdShownDelay = 0.6f;

    int adTrack = 0;  // the ad tag this button opens (0: none)
    engine::Event<> onClick;
    engine::Event<CustomButton*> onClickWithSender;
    bool NeedClickUpSound = true;

    // Reports a shown ad button (the ads code installs it: the tag's
    // "gt_ad_button_show" event).
    static std::function<void(int adsTag)>& adButtonShownReporter();

    void SetAdsTag(int adsTag);
    bool touched() const { return mTouched; }
    bool hasTrackAd() const { return mHasTrackAd; }
    engine::CanvasGroup* canvasGroup() const { return mCanvasGroup.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    static void Declare(engine::ComponentDecl<CustomButton>& d);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void Touch();
    void Untouch();
    void FadeTo(float alpha);
    bool IsPointerOnButton(const engine::PointerEventData& eventData) const;

    float mDelayTrackAd = 1.0f;
    bool mHasTrackAd = false;
    engine::Ref<engine::CanvasGroup> mCanvasGroup;
    bool mTouched = false;
};

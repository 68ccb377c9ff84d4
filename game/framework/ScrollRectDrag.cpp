/*
 * Shares pointer events between a tile and the scroll view above it, and tells a click from a
 * drag. Start looks up the scroll view; each drag event then goes there first and to the tile's
 * own event afterwards. The mTouched flag decides clicks: a press sets it, the start of a drag
 * clears it, and a release counts only while it is set.
 */
#include "framework/ScrollRectDrag.h"

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabReader.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/SampleSound2D.h"

namespace {

template <class Handler>
Handler* As(engine::Component* c) {
    // Casts across to an interface the component may implement; the result is null if it doesn't,
    // or if the component is null.
    return dynamic_cast<Handler*>(c);
}

void FadeGroup(engine::CanvasGroup* group, float alpha) {
    if (!group) return;
    // Ends the previous fade, so a quick press and release don't leave two tweens writing the same
    // alpha.
    engine::tween::Kill(group);
    engine::tween::DOFade([group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, alpha,
                          0.1f, group)
        .SetEase(engine::tween::Ease::Linear)
        .SetUpdate(true);
}

}  // namespace

void ScrollRectDrag::Start() { FindScrollRect(); }

// The nearest parent component that takes drags: a "ScrollRect" when there
// is one, else any drag handler.
void ScrollRectDrag::FindScrollRect() {
    engine::Component* fallback = nullptr;
    // Starts at the parent because this tile is a drag handler too and would otherwise find
    // itself.
    for (engine::Transform* t = transform()->parent(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            if (!As<engine::IDragHandler>(c.get())) continue;
            if (engine::ComponentRegistry::Instance().NameOf(*c) == "ScrollRect") {
                mMainScrollRect = c.get();
                return;
            }
            // Only the first match is kept, so the fallback is the nearest one.
            if (!fallback) fallback = c.get();
        }
    }
    mMainScrollRect = fallback;
}

void ScrollRectDrag::Touch() {
    if (mTouched) return;
    FadeGroup(canvasGroup.get(), 0.3f);
    mTouched = true;
}

void ScrollRectDrag::Untouch() {
    if (!mTouched) return;
    FadeGroup(canvasGroup.get(), 1.0f);
    mTouched = false;
}

void ScrollRectDrag::OnPointerDown(engine::PointerEventData& eventData) {
    if (auto* scroll = As<engine::IBeginDragHandler>(mMainScrollRect.get())) scroll->OnBeginDrag(eventData);
    onPointerDown.Invoke(eventData);
    Touch();
}

void ScrollRectDrag::OnBeginDrag(engine::PointerEventData& eventData) {
    // Clears mTouched, so the release that ends this drag raises no click.
    Untouch();
    if (auto* scroll = As<engine::IBeginDragHandler>(mMainScrollRect.get())) scroll->OnBeginDrag(eventData);
    onBeginDrag.Invoke(eventData);
}

void ScrollRectDrag::OnDrag(engine::PointerEventData& eventData) {
    if (auto* scroll = As<engine::IDragHandler>(mMainScrollRect.get())) scroll->OnDrag(eventData);
    onDrag.Invoke(eventData);
}

void ScrollRectDrag::OnEndDrag(engine::PointerEventData& eventData) {
    if (auto* scroll = As<engine::IEndDragHandler>(mMainScrollRect.get())) scroll->OnEndDrag(eventData);
    onEndDrag.Invoke(eventData);
}

void ScrollRectDrag::OnPointerUp(engine::PointerEventData&) {
    if (!mTouched) return;
    onClick.Invoke();
    if (!SoundKey.empty()) SampleSound2D::PlayEffect(SoundKey);
    // Comes after the check above, which needs the flag still set.
    Untouch();
}

void ScrollRectDrag::Declare(engine::ComponentDecl<ScrollRectDrag>& d) {
    d.Name("ScrollRectDrag")
        .Base<engine::MonoBehaviour>()
        .Field("SoundKey", &ScrollRectDrag::SoundKey)
        .Field("canvasGroup", &ScrollRectDrag::canvasGroup);
}

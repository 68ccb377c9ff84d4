#pragma once
#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

// A list tile inside a scroll view: passes presses and drags on to the
// scroll view among its parents so the list still scrolls, dims while
// pressed, and raises onClick (with its sound) on a release without a drag.
class ScrollRectDrag : public engine::MonoBehaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    engine::Event<> onClick;
    engine::Event<engine::PointerEventData&> onPointerDown;
    engine::Event<engine::PointerEventData&> onBeginDrag;
    engine::Event<engine::PointerEventData&> onDrag;
    engine::Event<engine::PointerEventData&> onEndDrag;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::string SoundKey = "1001";

    void Start() override;
    static void Declare(engine::ComponentDecl<ScrollRectDrag>& d);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::Component* mainScrollRect() const { return mMainScrollRect.get(); }

private:
    void FindScrollRect();
    void Touch();
    void Untouch();

    bool mTouched = false;
    engine::Ref<engine::Component> mMainScrollRect;
};

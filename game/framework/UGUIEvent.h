/*
 * Declares a component that receives the engine's pointer and drag callbacks and raises them again
 * as events, so other code can subscribe without implementing the handler interfaces.
 */
#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

// Turns the primary pointer's press, drag and release into plain events; a
// release raises onClick only when no drag started since the press.
class UGUIEvent : public engine::MonoBehaviour,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    static void Declare(engine::ComponentDecl<UGUIEvent>& d) {
        d.Name("UGUIEvent").Base<engine::MonoBehaviour>();
    }

    engine::Event<engine::PointerEventData&> onBeginDrag;
    engine::Event<engine::PointerEventData&> onDrag;
    engine::Event<engine::PointerEventData&> onEndDrag;
    // Comes after onPointerUp for the same release and carries the same event data.
    engine::Event<engine::PointerEventData&> onClick;
    engine::Event<engine::PointerEventData&> onPointerDown;
    engine::Event<engine::PointerEventData&> onPointerUp;
    // Follows onPointerDown for the same press and adds this component, so a listener shared by
    // several of them can tell which one was pressed.
    engine::Event<engine::PointerEventData&, UGUIEvent*> onPointerDownWithSender;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    // True from the start of a primary drag until the next primary press; the release reads it but
    // does not clear it.
    bool mIsMoved = false;
};

#pragma once
// The pointer and selection events a component can handle: implement the
// interface on a component and the event system calls it on the object the
// event targets, or on the nearest parent that implements it.

namespace engine {

class BaseEventData;
class PointerEventData;

class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

#define MOTO_UI_HANDLER(Name, Method, Data)           \
    class Name : public virtual IEventSystemHandler { \
    public:                                           \
        virtual void Method(Data& eventData) = 0;     \
    };

MOTO_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
MOTO_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
MOTO_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
MOTO_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
MOTO_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
MOTO_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
MOTO_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
MOTO_UI_HANDLER(IDragHandler, OnDrag, PointerEventData)
MOTO_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
MOTO_UI_HANDLER(IDropHandler, OnDrop, PointerEventData)
MOTO_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData)
MOTO_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData)
MOTO_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
MOTO_UI_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
MOTO_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)

#undef MOTO_UI_HANDLER

}  // namespace engine

#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Sends an event to the handlers of an object, or to the first object up
// the parents that has one. Game code uses it to pass events on, e.g. a list
// item forwarding its drags to the ScrollRect above it:
//   ExecuteEvents::ExecuteHierarchy(parent, data, ExecuteEvents::dragHandler);
class ExecuteEvents {
public:
    template <class H>
    using EventFunction = void (*)(H* handler, BaseEventData& data);

    static void PointerEnter(IPointerEnterHandler* h, BaseEventData& d) { if (auto* p = AsPointer(d)) h->OnPointerEnter(*p); }
    static void PointerExit(IPointerExitHandler* h, BaseEventData& d) { if (auto* p = AsPointer(d)) h->OnPointerExit(*p); }
    static void PointerDown(IPointerDownHandler* h, BaseEventData& d) { if (auto* p = AsPointer(d)) h->OnPointerDown(*p); }
    static void PointerUp(IPointerUpHandler* h, BaseEventData& d) { if (auto* p = AsPointer(d)) h->OnPointerUp(*p); }
    static void PointerClick(IPointerClickHandler* h, BaseEventData& d) { if (auto* p = AsPointer(d)) h->OnPointerClick(*p); }
    static void InitializePotentialDrag(IInitializePotentialDragHandler* h, BaseEventData& d) {
        if (auto* p = AsPointer(d)) h->OnInitializePotentialDrag(*p);
    }
    static void BeginDrag(IBeginDragHandler* h, BaseEventData& d) { if (auto* p = AsPointer(d)) h->OnBeginDrag(*p); }
    static void Drag(IDragHandler* h, BaseEventData& d) { if (auto* p = AsPointer(d)) h->OnDrag(*p); }
    static void EndDrag(IEndDragHandler* h, BaseEventData& d) { if (auto* p = AsPointer(d)) h->OnEndDrag(*p); }
    static void Drop(IDropHandler* h, BaseEventData& d) { if (auto* p = AsPointer(d)) h->OnDrop(*p); }
    static void Scroll(IScrollHandler* h, BaseEventData& d) { if (auto* p = AsPointer(d)) h->OnScroll(*p); }
    static void Select(ISelectHandler* h, BaseEventData& d) { h->OnSelect(d); }
    static void Deselect(IDeselectHandler* h, BaseEventData& d) { h->OnDeselect(d); }
    static void UpdateSelected(IUpdateSelectedHandler* h, BaseEventData& d) { h->OnUpdateSelected(d); }
    static void Submit(ISubmitHandler* h, BaseEventData& d) { h->OnSubmit(d); }

    static constexpr EventFunction<IPointerEnterHandler> pointerEnterHandler = &PointerEnter;
    static constexpr EventFunction<IPointerExitHandler> pointerExitHandler = &PointerExit;
    static constexpr EventFunction<IPointerDownHandler> pointerDownHandler = &PointerDown;
    static constexpr EventFunction<IPointerUpHandler> pointerUpHandler = &PointerUp;
    static constexpr EventFunction<IPointerClickHandler> pointerClickHandler = &PointerClick;
    static constexpr EventFunction<IInitializePotentialDragHandler> initializePotentialDrag =
        &InitializePotentialDrag;
    static constexpr EventFunction<IBeginDragHandler> beginDragHandler = &BeginDrag;
    static constexpr EventFunction<IDragHandler> dragHandler = &Drag;
    static constexpr EventFunction<IEndDragHandler> endDragHandler = &EndDrag;
    static constexpr EventFunction<IDropHandler> dropHandler = &Drop;
    static constexpr EventFunction<IScrollHandler> scrollHandler = &Scroll;
    static constexpr EventFunction<ISelectHandler> selectHandler = &Select;
    static constexpr EventFunction<IDeselectHandler> deselectHandler = &Deselect;
    static constexpr EventFunction<IUpdateSelectedHandler> updateSelectedHandler = &UpdateSelected;
    static constexpr EventFunction<ISubmitHandler> submitHandler = &Submit;

    // Whether `go` has an active, enabled handler of kind H.
    template <class H>
    static bool CanHandleEvent(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (const auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && IsLive(c.get())) return true;
        return false;
    }

    // Calls every handler of kind H on `target`; true when there was one.
    template <class H>
    static bool Execute(GameObject* target, BaseEventData& data, EventFunction<H> fn) {
        if (!target || !target->activeInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : target->components())
            if (dynamic_cast<H*>(c.get()) && IsLive(c.get())) handlers.emplace_back(c.get());
        for (const Ref<Component>& r : handlers) {
            Component* c = r.get();
            if (!c || !IsLive(c)) continue;
            fn(dynamic_cast<H*>(c), data);
        }
        return !handlers.empty();
    }

    // The first object from `root` up the parents with a handler of kind H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
            if (CanHandleEvent<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Sends the event to the first object from `root` up that handles it; that object.
    template <class H>
    static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data, EventFunction<H> fn) {
        GameObject* target = GetEventHandler<H>(root);
        if (target) Execute<H>(target, data, fn);
        return target;
    }

private:
    // Pointer handlers given other data are not called.
    static PointerEventData* AsPointer(BaseEventData& d) { return dynamic_cast<PointerEventData*>(&d); }
    static bool IsLive(const Component* c) {
        if (c->IsDestroying()) return false;
        if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
        return true;
    }
};

}  // namespace engine

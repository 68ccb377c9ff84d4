/*
 * Keeps canvases and running fades as weak references and drives them from engine hooks installed
 * by the constructor. Components add themselves through AddCanvas and AddFade, and the hooks then
 * visit whatever is still alive. Both per-frame loops work on a snapshot, so the stored lists can
 * change while a canvas or graphic is being updated.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem::UiSystem() {
    Engine* e = Engine::Current();
    if (!e) return;
    // Touches are latched at frame start: make sure that runs before the events here.
    Input::Current();
    // Layout comes before Process so that pointers are tested against up-to-date rectangles.
    hooks_.push_back(e->AddHook(Engine::HookPoint::FrameStart, [this] {
        UpdateCanvases();
        if (EventSystem* es = EventSystem::current()) es->Process();
    }, "ui"));
    hooks_.push_back(e->AddHook(Engine::HookPoint::BeforeLateUpdate, [this] { TickFades(); }, "ui"));
    hooks_.push_back(e->AddHook(Engine::HookPoint::AfterLateUpdate, [this] { UpdateCanvases(); }, "ui"));
}

UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Get() {
    Engine* e = Engine::Current();
    return e ? &e->Service<UiSystem>() : nullptr;
}

// Removing first keeps a canvas listed once and moves a re-added one to the end, which preserves
// the order of enabling.
void UiSystem::AddCanvas(Canvas* canvas) {
    RemoveCanvas(canvas);
    canvases_.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; }),
                    canvases_.end());
}

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> out;
    out.reserve(canvases_.size());
    for (const Ref<Canvas>& c : canvases_)
        if (Canvas* p = c.get()) out.push_back(p);
    return out;
}

void UiSystem::AddFade(Graphic* graphic) {
    for (const Ref<Graphic>& g : fades_)
        if (g.get() == graphic) return;
    fades_.emplace_back(graphic);
}

void UiSystem::TickFades() {
    auto list = fades_;
    // Emptied before ticking, so a fade added meanwhile lands in the new list; a graphic returns
    // to it only while TickFade gives true.
    fades_.clear();
    for (const Ref<Graphic>& g : list)
        if (Graphic* p = g.get(); p && p->TickFade()) fades_.push_back(g);
}

void UiSystem::UpdateCanvases() {
    for (Canvas* c : canvases()) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        // The canvas takes its screen size first, because the layout below works from that size.
        c->SyncToScreen();
        if (auto* rt = dynamic_cast<RectTransform*>(c->transform())) LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
}

}  // namespace engine

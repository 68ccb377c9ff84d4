#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/OrukUtils.h"

// Base of the popup panels. Its creation step plays the common open
// animation on unscaled time (the "bg" dims in, the direct child "frame"
// swings in, `popupTransforms` pop in one after another) and shows the
// direct child "HidePage". Panels override Awake, run PopupPanel::Awake
// first, then FillTexts and their own set-up.
class PopupPanel : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<PopupPanel>& d) {
        d.Name("PopupPanel").Base<engine::MonoBehaviour>();
    }

    static constexpr const char* kPrefabFolder = "UI/Prefabs/";

    // Raised after Close asked for the panel's object to be destroyed.
    engine::Event<> onClose;
    engine::Ref<engine::GameObject> hidePage;

    void Awake() override;
    // The transforms that pop in one after another (none in the base).
    virtual std::vector<engine::Transform*> popupTransforms() { return {}; }

    // Hides "HidePage", destroys the panel's object, then raises onClose.
    void Close();
    // Gives every active text (every text with `includeInactive`) whose
    // object name begins with "@" its text.
    void FillTexts(bool includeInactive = false);

    // The creation pattern: loads "UI/Prefabs/<name>" by its addressable key,
    // instantiates it under `parent` (the root canvas when null) in a later
    // frame, adds the panel component T and hands it to `created`.
    template <class T>
    static void CreateAsync(const std::string& name, engine::Transform* parent, std::function<void(T*)> created);
    // The same at once from the resources folder (the run-end panels).
    template <class T>
    static T* CreateNow(const std::string& name, engine::Transform* parent);

private:
    static engine::Transform* ParentOrRootCanvas(engine::Transform* parent);
};

template <class T>
void PopupPanel::CreateAsync(const std::string& name, engine::Transform* parent, std::function<void(T*)> created) {
    auto load = OrukUtils::GetTempHandle(kPrefabFolder + name);
    load->Completed([name, parentRef = engine::Ref<engine::Transform>(parent), hadParent = parent != nullptr,
                     created = std::move(created)](engine::PrefabLoad& op) {
        if (!op.result) return;
        if (hadParent && !parentRef) return;  // its parent went away meanwhile
        engine::GameObject* go = engine::Instantiate(op.result, ParentOrRootCanvas(parentRef.get()));
        if (!go) return;
        T* panel = go->AddComponent<T>();
        if (created) created(panel);
    });
}

template <class T>
T* PopupPanel::CreateNow(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = OrukUtils::Instantiate(kPrefabFolder + name, ParentOrRootCanvas(parent));
    return go ? go->AddComponent<T>() : nullptr;
}

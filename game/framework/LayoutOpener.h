#pragma once
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/OrukUtils.h"

// Opens a panel whose layout may not be shipped yet: loads "UI/Prefabs/<name>"
// by its addressable key and, in a later frame, instantiates it under
// `parent` (the root canvas when null) with the component T. When the layout
// is missing it logs one error and calls `missing` instead, so that whoever
// waits for the panel to close can go on.
class LayoutOpener {
public:
    template <class T>
    static void OpenAsync(const std::string& name, engine::Transform* parent, std::function<void(T*)> created,
                          std::function<void()> missing);

    static engine::Transform* ParentOrRootCanvas(engine::Transform* parent);
    static void ReportMissing(const std::string& name);
};

template <class T>
void LayoutOpener::OpenAsync(const std::string& name, engine::Transform* parent, std::function<void(T*)> created,
                             std::function<void()> missing) {
    auto load = OrukUtils::GetTempHandle(std::string("UI/Prefabs/") + name);
    load->Completed([name, parentRef = engine::Ref<engine::Transform>(parent), hadParent = parent != nullptr,
                     created = std::move(created), missing = std::move(missing)](engine::PrefabLoad& op) {
        if (hadParent && !parentRef) return;  // its parent went away meanwhile
        engine::GameObject* go =
            op.result ? engine::Instantiate(op.result, ParentOrRootCanvas(parentRef.get())) : nullptr;
        if (!go) {
            ReportMissing(name);
            if (missing) missing();
            return;
        }
        T* panel = go->AddComponent<T>();
        if (created) created(panel);
    });
}

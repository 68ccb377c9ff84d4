#pragma once
#include <functional>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Event.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Transform;
}

// The pause page of a run: resume (closes the page, then onClose) or go
// back to the home page (onPressMainMenu).
class PausePage : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<PausePage>& d) { d.Name("PausePage").Base<engine::MonoBehaviour>(); }
    static constexpr const char* kLayout = "UI/Prefabs/PausePanel";

    static void Create(engine::Transform* parent, std::function<void()> closeCallback,
                       std::function<void()> gobackCallback);

    engine::Event<> onClose;
    engine::Event<> onPressMainMenu;

    void Close();
    void OnClickMainMenu();
};

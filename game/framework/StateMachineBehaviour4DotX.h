#pragma once
#include <string>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/Event.h"
#include "engine/scene/MonoBehaviour.h"

// Raises the state events of an animator's layers (layer index, state name)
// for whoever listens; the animation layer calls the Raise... operations.
class StateMachineBehaviour4DotX : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<StateMachineBehaviour4DotX>& d) {
        d.Name("StateMachineBehaviour4DotX").Base<engine::MonoBehaviour>();
    }

    engine::Event<int, const std::string&> onStateEnter;
    engine::Event<int, const std::string&> onStateEnterCompleted;
    engine::Event<int, const std::string&> onStateUpdate;
    engine::Event<int, const std::string&> onStateExit;

    void RaiseStateEnter(int layer, const std::string& state) { onStateEnter.Invoke(layer, state); }
    void RaiseStateEnterCompleted(int layer, const std::string& state) { onStateEnterCompleted.Invoke(layer, state); }
    void RaiseStateUpdate(int layer, const std::string& state) { onStateUpdate.Invoke(layer, state); }
    void RaiseStateExit(int layer, const std::string& state) { onStateExit.Invoke(layer, state); }
};

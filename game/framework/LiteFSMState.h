#pragma once
#include <string>

#include "engine/scene/Event.h"

namespace Oruk {

class LiteFSM;

// One named state: three callbacks and the time spent in it.
class LiteFSMState {
public:
    virtual ~LiteFSMState() = default;

    std::string Name = "None";
    std::string LastState = "None";
    float TickTime = 0.0f;
    float DeltaTime = 0.0f;
    int LoopTimes = 0;
    LiteFSM* Performer = nullptr;

    engine::Event<LiteFSMState&> OnUpdate;
    engine::Event<LiteFSMState&> OnEnter;
    engine::Event<LiteFSMState&> OnExit;

    virtual void OnNotifyUpdate();
    virtual void OnNotifyEnter();
    virtual void OnNotifyExit();
};

}  // namespace Oruk

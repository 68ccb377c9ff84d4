#pragma once
#include "base/TovuApplication.h"
#include "engine/scene/ComponentDecl.h"

// The bridge without a native platform, built with the standalone services:
// ads are simulated (available half of the time, rewarded ads always reward),
// purchases succeed at once and are remembered in the store, the channel and
// app tag come from the store, and most other services do nothing or write a
// log line.
class TovuApplicationStandaloneImp : public TovuApplication {
public:
    static void Declare(engine::ComponentDecl<TovuApplicationStandaloneImp>& d) {
        d.Name("TovuApplicationStandaloneImp").Base<engine::MonoBehaviour>();
    }

    TovuApplicationStandaloneImp();

protected:
    void AddCompanionComponents() override;
};

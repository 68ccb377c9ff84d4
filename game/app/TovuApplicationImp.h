#pragma once
#include "engine/scene/ComponentDecl.h"
#include "app/TovuApplicationStandaloneImp.h"

// The bridge implementation selected for this platform: the standalone one.
class TovuApplicationImp : public TovuApplicationStandaloneImp {
public:
    static void Declare(engine::ComponentDecl<TovuApplicationImp>& d) {
        d.Name("TovuApplicationImp").Base<engine::MonoBehaviour>();
    }
};

#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// Shrinks its rectangle on creation to the part of the screen that notches
// and rounded corners leave free.
class ScreenAdapter : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<ScreenAdapter>& d) {
        d.Name("ScreenAdapter").Base<engine::MonoBehaviour>();
    }

    void Awake() override;
};

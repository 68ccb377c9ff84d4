#pragma once
#include "engine/scene/MonoBehaviour.h"

// Shrinks its rectangle on creation to the part of the screen that notches
// and rounded corners leave free.
class ScreenAdapter : public engine::MonoBehaviour {
public:
    void Awake() override;
};

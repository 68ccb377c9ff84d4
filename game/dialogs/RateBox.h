#pragma once
#include <functional>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// The rating prompt: the callback receives true when the player likes the game.
class RateBox : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<RateBox>& d) {
        d.Name("RateBox").Base<engine::MonoBehaviour>();
    }

    static RateBox* Create(std::function<void(bool)> chooseCallback);
    void Choose(bool likes);

private:
    std::function<void(bool)> chooseCallback_;
};

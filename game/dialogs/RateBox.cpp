/*
 * Creates the prompt object and, once Choose is called, passes the answer to the callback if there
 * is one, then destroys the prompt.
 */
#include "dialogs/RateBox.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"

RateBox* RateBox::Create(std::function<void(bool)> chooseCallback) {
    RateBox* box = engine::GameObject::Create("RatePanel")->AddComponent<RateBox>();
    box->chooseCallback_ = std::move(chooseCallback);
    engine::Debug::Log("RateBox: asks whether the player likes the game");
    return box;
}

void RateBox::Choose(bool likes) {
    if (chooseCallback_) chooseCallback_(likes);
    engine::Object::Destroy(gameObject());
}

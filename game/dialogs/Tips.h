#pragma once
#include <string>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// The toast message. Until the UI layer lands it writes the message to the log.
class Tips : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<Tips>& d) { d.Name("Tips").Base<engine::MonoBehaviour>(); }

    static void Show(const std::string& text, float posY, int fontSize, float duration);
};

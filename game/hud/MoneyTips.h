#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Transform;
}

// The coin or gem amount that floats up from a world point.
class MoneyTips : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<MoneyTips>& d) { d.Name("MoneyTips").Base<engine::MonoBehaviour>(); }
    static constexpr const char* kLayout = "UI/Prefabs/CurrencyTips";

    static void Show(int count, engine::Transform* target, bool isGem);
    // The amount of the last tip asked for (tests and the HUD).
    static int lastCount();
};

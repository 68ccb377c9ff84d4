#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

class Motorcycle;

// The gun's cooldown tip after a burst: the seconds to wait and the shots fired.
class AttackCDTips : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<AttackCDTips>& d) {
        d.Name("AttackCDTips").Base<engine::MonoBehaviour>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/AttackCooldownTips";

    void Show(float cd, int count, Motorcycle* target);
    float cd() const { return cd_; }
    int count() const { return count_; }

private:
    float cd_ = 0;
    int count_ = 0;
};

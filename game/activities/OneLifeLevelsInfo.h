#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// The nine-node level strip of the one-life challenge: passed levels green,
// the current level yellow, enlarged and pulsing, its neighbours pushed
// apart, and the final reward at the end (the reward motorcycle, or gems
// once that motorcycle is owned).
class OneLifeLevelsInfo : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<OneLifeLevelsInfo>& d) {
        d.Name("OneLifeLevelsInfo").Base<engine::MonoBehaviour>();
    }

    static constexpr const char* kLayout = "UI/Prefabs/ChallengeLevelsInfo";
    static constexpr int kNodeCount = 9;
    static constexpr float kCurrentScale = 1.5f;
    static constexpr const char* kOwnedRewardSprite = "game_diamond";

    enum class NodeLook { passed, current, ahead };

    static NodeLook LookOf(int node, int current);
    // How far node `node` moves along x, away from the current node.
    static float SpreadOffset(int node, int current);
    static engine::Color DotColor(NodeLook look);
    // The sprite name of the final reward: the ninth reward row's motorcycle
    // icon, or the gem icon once that motorcycle is owned (empty without one).
    static std::string FinalRewardSprite();

    void Awake() override;
    void MarkDeath();

    int currentLevel() const { return current_; }

private:
    int current_ = 0;
};

#pragma once
#include <functional>
#include <string>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Transform;
}

// The continue offer after a death in a normal run: continue on the spot,
// or give up and go home. Every outcome reaches the track callback with its
// behaviour word; a continue destroys the panel before the continue callback.
class GameWorldDeadPanel : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GameWorldDeadPanel>& d) {
        d.Name("GameWorldDeadPanel").Base<engine::MonoBehaviour>();
    }
    using Callback = std::function<void(const std::string& behavior)>;

    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneContinuePanel";

    static GameWorldDeadPanel* Create(engine::Transform* parent, int coinRewardCount, bool beSlain,
                                      Callback continueCallback, Callback trackCallback);

    void Init(int coinRewardCount, bool beSlain, Callback continueCallback, Callback trackCallback);

    int coinRewardCount() const { return coinRewardCount_; }
    bool beSlain() const { return beSlain_; }
    bool refused() const { return refused_; }

    // The free continue ("noads") and the refusal ("nothanks").
    void OnClickContinue();
    void OnClickNoThanks();

protected:
    static engine::GameObject* MakeView(const char* layout, engine::Transform* parent, const char* name);
    void BuildButtons();

private:
    Callback onContinue_;
    Callback onTrack_;
    int coinRewardCount_ = 0;
    bool beSlain_ = false;
    bool refused_ = false;
};

#pragma once
#include <functional>
#include <string>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Transform;
}

// The continue offer after a death in a one-life challenge run: continue,
// or give up and go home. Every outcome reaches onTrack with its behaviour
// word; a continue destroys the panel before onContinue.
class GameWorldOneLifeDeadPanel : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<GameWorldOneLifeDeadPanel>& d) {
        d.Name("GameWorldOneLifeDeadPanel").Base<engine::MonoBehaviour>();
    }
    static constexpr const char* kLayout = "UI/Prefabs/GameScene/GameSceneChallengeContinuePanel";

    static GameWorldOneLifeDeadPanel* Create(engine::Transform* parent, std::function<void()> continueCallback,
                                             std::function<void(const std::string&)> trackCallback);

    std::function<void()> onContinue;
    std::function<void(const std::string&)> onTrack;

    void OnClickContinue();
    void OnClickNoThanks();
    bool refused() const { return refused_; }

protected:
    template <class T>
    static T* CreatePanel(const char* layout, const char* name, engine::Transform* parent,
                          std::function<void()> continueCallback,
                          std::function<void(const std::string&)> trackCallback);
    static engine::GameObject* MakeView(const char* layout, engine::Transform* parent, const char* name);
    void BuildButtons();

private:
    bool refused_ = false;
};

template <class T>
T* GameWorldOneLifeDeadPanel::CreatePanel(const char* layout, const char* name, engine::Transform* parent,
                                          std::function<void()> continueCallback,
                                          std::function<void(const std::string&)> trackCallback) {
    T* panel = MakeView(layout, parent, name)->template AddComponent<T>();
    panel->onContinue = std::move(continueCallback);
    panel->onTrack = std::move(trackCallback);
    panel->BuildButtons();
    return panel;
}

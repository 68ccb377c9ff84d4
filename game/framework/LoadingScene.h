#pragma once
#include <functional>
#include <string>

#include "engine/scene/Coroutine.h"
#include "engine/scene/MonoBehaviour.h"

// Scene switching: the loading scene is loaded on top of the current page,
// covers the screen, loads the target page alone, uncovers the screen and
// removes itself. Requests made while a switch runs are dropped.
class LoadingScene : public engine::MonoBehaviour {
public:
    static bool Loading();
    static const std::string& NextScene();
    // Starts a switch to `nextSceneName` through the scene `loadingSceneName`
    // ("LoadingScene"); ignored while a switch runs.
    static void GotoScene(const std::string& nextSceneName, const std::string& loadingSceneName);

    // Cover the screen, then call `done`.
    virtual void Enter(std::function<void()> done) = 0;
    // Uncover the screen, then call `done`.
    virtual void Exit(std::function<void()> done) = 0;

    void Awake() override;

    static void ResetForTests();

private:
    engine::Coroutine LoadRoutine();
    void Finish();
};

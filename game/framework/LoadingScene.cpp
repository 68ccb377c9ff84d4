#include "framework/LoadingScene.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {
struct SwitchState {
    bool loading = false;
    std::string next;
};
SwitchState& State() {
    static SwitchState state;
    return state;
}
}  // namespace

bool LoadingScene::Loading() { return State().loading; }
const std::string& LoadingScene::NextScene() { return State().next; }

void LoadingScene::GotoScene(const std::string& nextSceneName, const std::string&) {
    if (State().loading) return;
    if (!engine::SceneManager::IsRegistered(nextSceneName)) {
        engine::Debug::LogError("LoadingScene: scene \"" + nextSceneName + "\" is not part of this build");
        return;
    }
    State().next = nextSceneName;
    engine::SceneManager::LoadScene(nextSceneName);
}

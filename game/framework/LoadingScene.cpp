/*
 * Runs a scene switch across two scenes, with a static flag and target name as the shared state.
 * GotoScene loads the loading scene, whose component takes over in Awake: Enter covers the screen,
 * LoadRoutine loads the target, Exit uncovers it and Finish ends the switch. The steps are chained
 * by callbacks, so an Enter or Exit that never calls done leaves the flag set and blocks later
 * switches.
 */
#include "framework/LoadingScene.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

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

void LoadingScene::GotoScene(const std::string& nextSceneName, const std::string& loadingSceneName) {
    SwitchState& s = State();
    if (s.loading) return;
    s.loading = true;
    s.next = nextSceneName;
    auto op = engine::SceneManager::LoadSceneAsync(loadingSceneName, engine::LoadSceneMode::Additive);
    op->OnCompleted([op, loadingSceneName] {
        // Without a loading component nothing would ever end the switch.
        if (!op->failed() && engine::FindObjectOfType<LoadingScene>(true)) return;
        engine::Debug::LogError("LoadingScene: the loading scene \"" + loadingSceneName +
                                "\" could not be loaded; switch dropped");
        State().loading = false;
    });
}

void LoadingScene::Awake() {
    // The Single load in LoadRoutine unloads the loading scene, which would otherwise destroy this
    // object and its routine halfway.
    engine::Object::DontDestroyOnLoad(gameObject());
    Enter([self = engine::Ref<LoadingScene>(this)] {
        if (self) self->StartCoroutine(self->LoadRoutine());
    });
}

engine::Coroutine LoadingScene::LoadRoutine() {
    const std::string target = State().next;
    auto op = engine::SceneManager::LoadSceneAsync(target, engine::LoadSceneMode::Single);
    co_await engine::Await(op);
    // A failed load still goes on to Exit, so the cover lifts and the flag is cleared.
    if (op->failed())
        engine::Debug::LogError("LoadingScene: scene \"" + target + "\" could not be loaded; staying on this page");
    co_await engine::WaitForSecondsRealtime(0.0f);
    Exit([self = engine::Ref<LoadingScene>(this)] {
        if (self) self->Finish();
    });
}

void LoadingScene::Finish() {
    State().loading = false;
    // Must stay last, as it destroys this component too.
    engine::Object::DestroyImmediate(gameObject());
}

void LoadingScene::ResetForTests() { State() = SwitchState{}; }

/*
 * Keeps the promotion client's setup values and its single live component in one function-local
 * static state. Instance creates the component on demand, Awake records it and OnDestroy clears
 * it, so a later Instance call builds a new one.
 */
#include "services/MoreGameManager.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"

namespace {
struct MoreGameState {
    bool setup = false;
    std::string apiKey;
    std::string channel;
    std::string versionText;
    engine::Ref<MoreGameManager> instance;
};

MoreGameState& State() {
    static MoreGameState state;
    return state;
}
}  // namespace

void MoreGameManager::Setup(const std::string& apiKey, const std::string& channel) {
    MoreGameState& s = State();
    if (s.setup) return;
    s.setup = true;
    s.apiKey = apiKey;
    s.channel = channel;
    s.versionText = engine::Application::version() + "|" + kVersion;
}

bool MoreGameManager::isSetup() { return State().setup; }
const std::string& MoreGameManager::apiKey() { return State().apiKey; }
const std::string& MoreGameManager::channel() { return State().channel; }
const std::string& MoreGameManager::versionText() { return State().versionText; }

MoreGameManager* MoreGameManager::Instance() {
    MoreGameState& s = State();
    if (!s.instance.IsValid()) {
        engine::GameObject* go = engine::GameObject::Create("__moregamemanager__");
        engine::Object::DontDestroyOnLoad(go);
        // The pointer is not stored here: Awake records it, and must have run before the return
        // below reads the reference.
        go->AddComponent<MoreGameManager>();
    }
    return s.instance.get();
}

void MoreGameManager::Awake() {
    // A second component does not displace a live one; likewise OnDestroy clears the reference
    // only when the recorded component goes.
    if (!State().instance.IsValid()) State().instance = engine::Ref<MoreGameManager>(this);
}

void MoreGameManager::OnDestroy() {
    if (State().instance.get() == this) State().instance = nullptr;
}

engine::GameObject* MoreGameManager::ShowWithSite(const std::string& site, const std::string&, engine::Transform*) {
    engine::Debug::LogVerbose("MoreGameManager: no promotion known for site " + site);
    return nullptr;
}

// Makes Setup effective again and forgets the instance, but does not itself destroy the object.
void MoreGameManager::ResetForTests() { State() = MoreGameState{}; }

/*
 * Keeps named states and moves between them from Update, which spends a call either on a pending
 * change or on ticking the current state. Other code only records a request through SetNextState,
 * except that asking for "None" leaves the current state at once. States live as long as the
 * machine, since nothing removes them.
 */
#include "framework/LiteFSM.h"

#include "engine/core/Log.h"

namespace Oruk {

void LiteFSM::SetNextState(const std::string& name) {
    if (StateLocked) return;
    // Asking for the state already running withdraws a change that is still pending.
    if (mCurState && mCurState->Name == name) {
        mNextState = "None";
        return;
    }
    mNextState = name;
    if (name == "None" && mCurState) {
        LiteFSMState* leaving = mCurState;
        // Cleared before the callback, so OnExit already sees no current state.
        mCurState = nullptr;
        leaving->OnNotifyExit();
    }
}

LiteFSMState* LiteFSM::Add(const std::string& name, Callback onEnter, Callback onUpdate, Callback onExit) {
    auto state = std::make_unique<LiteFSMState>();
    if (onEnter) state->OnEnter.Add(std::move(onEnter));
    if (onUpdate) state->OnUpdate.Add(std::move(onUpdate));
    if (onExit) state->OnExit.Add(std::move(onExit));
    return Add(name, std::move(state));
}

LiteFSMState* LiteFSM::Add(const std::string& name, std::unique_ptr<LiteFSMState> state) {
    if (name == "None") {
        engine::Debug::LogError("LiteFSM: \"None\" is reserved and cannot name a state");
        return nullptr;
    }
    if (auto it = mStates.find(name); it != mStates.end()) {
        engine::Debug::LogError("LiteFSM: state \"" + name + "\" is already added");
        // The first state stays; the new one is destroyed together with its callbacks.
        return it->second.get();
    }
    state->Name = name;
    state->Performer = this;
    LiteFSMState* raw = state.get();
    mStates[name] = std::move(state);
    return raw;
}

LiteFSMState* LiteFSM::Find(const std::string& name) const {
    auto it = mStates.find(name);
    return it == mStates.end() ? nullptr : it->second.get();
}

void LiteFSM::Update(float deltaTime) {
    if (mNextState != "None") {
        LiteFSMState* next = Find(mNextState);
        if (!next) {
            engine::Debug::LogError("LiteFSM: no state named \"" + mNextState + "\"; the request is dropped");
            mNextState = "None";
            return;
        }
        next->LastState = mCurState ? mCurState->Name : "None";
        next->TickTime = 0.0f;
        if (mCurState) mCurState->OnNotifyExit();
        // Reset after OnExit, so a request made there is lost, while one made in OnEnter waits for
        // the next Update.
        mNextState = "None";
        mCurState = next;
        mCurState->OnNotifyEnter();
        return;
    }
    if (mCurState) {
        mCurState->TickTime += deltaTime;
        mCurState->DeltaTime = deltaTime;
        mCurState->OnNotifyUpdate();
    }
}

}  // namespace Oruk

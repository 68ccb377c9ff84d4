#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/LiteFSMState.h"

namespace engine {
class GameObject;
}

namespace Oruk {

// A small state machine of named states. A change is requested by name and
// carried out at the next tick, never by the code that asks for it.
class LiteFSM {
public:
    using Callback = std::function<void(LiteFSMState&)>;

    LiteFSMState* CurState() const { return mCurState; }
    const std::string& NextState() const { return mNextState; }
    void SetNextState(const std::string& name);
    bool StateLocked = false;

    LiteFSMState* Add(const std::string& name, Callback onEnter, Callback onUpdate, Callback onExit);
    LiteFSMState* Add(const std::string& name, std::unique_ptr<LiteFSMState> state);
    LiteFSMState* Find(const std::string& name) const;

    void Update(float deltaTime);

    // Parameter stores for the owner; the machine itself never reads them.
    std::map<std::string, int> mIntParams;
    std::map<std::string, float> mFloatParams;
    std::map<std::string, long long> mLongParams;
    std::map<std::string, bool> mBoolParams;
    std::map<std::string, std::string> mStringParams;
    std::map<std::string, engine::Vector3> mVec3Params;
    std::map<std::string, engine::Ref<engine::GameObject>> mGameObjectParams;

private:
    std::map<std::string, std::unique_ptr<LiteFSMState>> mStates;
    LiteFSMState* mCurState = nullptr;
    std::string mNextState = "None";
};

}  // namespace Oruk

#pragma once
#include <functional>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"

// The splash of the first scene: logos, health advice, privacy notice and the
// start page whose button enters the game. The start button waits for the
// SDK login result.
class SplashNode : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<SplashNode>& d) {
        d.Name("SplashNode").Base<engine::MonoBehaviour>();
    }

    // Starts the splash; `callback` is what the start button does.
    void Show(std::function<void()> callback);
    // The start button (enabled once the SDK login succeeded).
    void OnPressStart();
    bool startEnabled() const { return mStartEnabled; }
    bool shown() const { return mShown; }

    void OnDestroy() override;

private:
    void OnLoginResult(bool success);

    std::function<void()> mCallback;
    bool mShown = false;
    bool mStartEnabled = false;
};

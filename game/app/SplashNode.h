#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class CustomButton;
namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

// The splash of the first scene: the logos, on domestic channels the health
// advice, then the start page. The privacy notice is asked once per
// installation; accepting it (or having accepted it) starts the SDK login,
// and the start button is enabled exactly while the login result is true.
class SplashNode : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<SplashNode>& d) { d.Name("SplashNode").Base<engine::MonoBehaviour>(); }

    static constexpr const char* kLayoutPath = "Scenes/SplashNode";
    static constexpr const char* kPrivacyKey = "privacy_popup";
    static constexpr const char* kHealthAdviceKey = "@3104";
    static constexpr float kLogoScale = 1.06f;
    static constexpr float kLogoScaleDuration = 3.0f;
    static constexpr float kFade = 0.3f;
    static constexpr float kLogoDelay = 0.3f;
    static constexpr float kLogoHold = 2.0f;
    static constexpr float kHealthHold = 1.7f;

    // Starts the splash; `callback` is what the start button does.
    void Show(std::function<void()> callback);
    void OnSplashOver();
    // Accepting the privacy notice, or not needing it: remembers the
    // acceptance and starts the SDK login.
    void EnterGameScene();
    void PrivacyCancel();
    void SDKLoginResult(bool isSuccess);

    bool shown() const { return mShown; }
    bool startEnabled() const;
    bool startPageShown() const { return mStartPageShown; }
    CustomButton* startButton();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject* Child(const std::string& name);
    template <class T>
    T* ChildComponent(const std::string& name) {
        engine::GameObject* go = Child(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    void SetActive(const std::string& name, bool active);
    void FillTexts();
    void BuildSequence();
    void OnSequenceEnd();
    void ShowConnecting(float retryDelay);

    std::map<std::string, engine::Ref<engine::GameObject>> mChildren;
    std::function<void()> mCallback;
    bool mShown = false;
    bool mStartPageShown = false;
};

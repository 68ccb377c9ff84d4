#pragma once
#include <string>

// Scene switching. Until the fading loading scene exists, a switch loads the
// target scene directly.
class LoadingScene {
public:
    static bool Loading();
    static const std::string& NextScene();
    // Ignored while a switch runs; an unregistered target is logged and ignored.
    static void GotoScene(const std::string& nextSceneName, const std::string& loadingSceneName);
};

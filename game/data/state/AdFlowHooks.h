#pragma once
#include <functional>
#include <string>

// How the ad flows of the game state reach the layers above it: the SDK's
// rewarded video, the toast and the rating box. The application installs
// them at start-up; until then a rewarded video pays at once (a build
// without SDKs), the toast is only logged and the rating box is declined.
class AdFlowHooks {
public:
    // Asks for a rewarded video; false when none is ready (nothing will follow).
    using CreateRewardAd = std::function<bool()>;
    using ShowToast = std::function<void(const std::string& text)>;
    using OpenRateBox = std::function<void(std::function<void(bool liked)> choice)>;

    struct Set {
        CreateRewardAd createRewardAd;
        ShowToast showToast;
        OpenRateBox openRateBox;
    };

    // Empty slots keep what they had.
    static void Install(Set hooks);
    static bool RequestRewardAd();
    static void Toast(const std::string& text);
    static void RateBox(std::function<void(bool liked)> choice);
    static void ResetForTests();

private:
    static Set& Current();
};

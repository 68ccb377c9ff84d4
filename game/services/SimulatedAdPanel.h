#pragma once
#include <functional>

#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

// The full-screen stand-in for an ad, drawn by the game while the ad client
// of a build without an ad network "plays" one: clearly marked as a
// simulated ad, with a countdown, then a close button. Nobody clicking it
// closes it after a further moment, so a headless run gets through on its
// own. Counts unscaled time; survives scene loads; closing (or destroying)
// it runs `finished` once.
class SimulatedAdPanel : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<SimulatedAdPanel>& d) {
        d.Name("SimulatedAdPanel").Base<engine::MonoBehaviour>();
    }

    static constexpr int kSortingOrder = 32000;  // above every screen of the game
    static constexpr const char* kMark = "SIMULATED AD";

    struct Timing {
        float countdownSeconds = 5.0f;  // until the close button appears
        float autoCloseSeconds = 3.0f;  // then until it closes itself
    };

    // Opens a panel (rewarded or interstitial); the open one, if any, is
    // closed first.
    static SimulatedAdPanel* Present(bool rewarded, std::function<void()> finished, Timing timing);
    static SimulatedAdPanel* Live();

    void Update() override;
    void OnDestroy() override;
    // The close button; does nothing before the countdown ends.
    void Close();

    bool rewarded() const { return rewarded_; }
    bool closeShown() const;
    int secondsLeft() const;

private:
    void Build();
    void Refresh();
    void Finish();

    engine::Ref<engine::Text> mCountdownText;
    engine::Ref<engine::GameObject> mCloseButton;
    std::function<void()> finished_;
    Timing timing_;
    float elapsed_ = 0.0f;
    bool rewarded_ = true;
};

#pragma once
#include "base/SDKControllerBase.h"
#include "engine/scene/ComponentDecl.h"

// Front of the game's online services. The TapTap client, the ad mediation
// client and the ad-platform server are not reachable in this build: the
// login chain reports its failure to the log only (so no login result is
// raised), and no rewarded video or interstitial is ever ready.
class SDKController : public SDKControllerBase {
public:
    static void Declare(engine::ComponentDecl<SDKController>& d) { d.Name("SDKController").Base<engine::MonoBehaviour>(); }

    static void Login();
    // One analytics event named after the value, with an empty label.
    static void Track(TrackData::TrackType trackType);
    static void CreateRewardAd();
    static void ShowFullPageAd(float probability);
    static void ShowBannerAd() {}
    static void HideBannerAd() {}
    static void PlayWithFriend() {}
    static void CreateShortCut() {}
    static bool HasShortCut() { return false; }
};

#pragma once
#include "engine/scene/ComponentDecl.h"
#include "engine/scene/MonoBehaviour.h"
#include "services/SharePlace.h"

// The share-reward box of the result layouts. On channels without sharing it
// hides itself; the reward and the platform share come with the share screen.
class ShareBox : public engine::MonoBehaviour {
public:
    static void Declare(engine::ComponentDecl<ShareBox>& d) {
        d.Name("ShareBox").Base<engine::MonoBehaviour>();
    }

    int rewardCount = 0;
    SharePlace sharePlace = SharePlace::None;
    int updateToPlatformCount = 0;
    bool isCoin = true;

    void Init(bool isCoin, int rewardCount, SharePlace place, int updateToPlatformCount);
};

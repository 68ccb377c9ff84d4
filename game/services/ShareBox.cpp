/*
 * Stores the offer of a share box and switches its object on, or switches it off on channels
 * without sharing, so Init can be called again for a new offer.
 */
#include "services/ShareBox.h"

#include <string>

#include "data/config/PublishSettingData.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"

void ShareBox::Init(bool coin, int count, SharePlace place, int platformCount) {
    if (!PublishSettingData::NowChannelHasShare()) {
        gameObject()->SetActive(false);
        return;
    }
    // On a channel without sharing these fields keep their earlier values.
    isCoin = coin;
    rewardCount = count;
    sharePlace = place;
    updateToPlatformCount = platformCount;
    gameObject()->SetActive(true);
    engine::Debug::Log("ShareBox: offers +" + std::to_string(count) + (coin ? " coins" : " gems") + " at " +
                       std::string(SharePlaceName(place)));
}

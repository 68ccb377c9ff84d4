/*
 * Builds the bridge on the standalone service set and puts its three companion components on the
 * same game object.
 */
#include "app/TovuApplicationStandaloneImp.h"

#include "app/BridgeServiceSet.h"
#include "base/ServiceKeys.h"
#include "engine/scene/GameObject.h"
#include "framework/Sound2D.h"
#include "services/MoreGameManager.h"
#include "services/OnlineTime.h"

TovuApplicationStandaloneImp::TovuApplicationStandaloneImp()
    : TovuApplication(BridgeServiceSet::Standalone()) {}

void TovuApplicationStandaloneImp::AddCompanionComponents() {
    gameObject()->AddComponent<MoreGameManager>();
    // The channel is passed as its name, in a string of its own, read at this moment.
    MoreGameManager::Setup(ServiceKeys::Current().moreGameApiKey, std::string(ChannelName(channel())));
    gameObject()->AddComponent<Sound2D>();
    gameObject()->AddComponent<OnlineTime>();
}

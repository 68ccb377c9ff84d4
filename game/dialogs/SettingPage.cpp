/*
 * Creates the settings panel under a given parent and decides from the bridge and the publish
 * settings which extras apply.
 */
#include "dialogs/SettingPage.h"

#include "base/ChannelGroups.h"
#include "base/PlatformBridge.h"
#include "data/config/PublishSettingData.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"

SettingPage* SettingPage::Create(engine::Transform* parent, std::function<void()> closeCallback) {
    SettingPage* page = engine::GameObject::Create("SettingPanel", parent)->AddComponent<SettingPage>();
    page->closeCallback_ = std::move(closeCallback);
    engine::Debug::Log("SettingPage: settings shown");
    return page;
}

bool SettingPage::showsOwnAgreements() const {
    const TovuApplication* bridge = PlatformBridge::Instance();
    return bridge && ChannelGroups::IsMyselfChannel(bridge->channel());
}

// Needs both channel type None and the remote flag "cheating"; without a bridge the answer is
// false.
bool SettingPage::versionLabelReactsToTaps() const {
    return PublishSettingData::channelType() == ChannelType::None &&
           PlatformBridge::Instance() && PlatformBridge::Instance()->GetRemoteBool("cheating", false);
}

// The callback runs first, while the page that stores it still exists.
void SettingPage::Close() {
    if (closeCallback_) closeCallback_();
    engine::Object::Destroy(gameObject());
}

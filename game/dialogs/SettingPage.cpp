#include "dialogs/SettingPage.h"

#include "app/GameApplication.h"
#include "data/config/PublishSettingData.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"

SettingPage* SettingPage::Create(engine::Transform* parent, std::function<void()> closeCallback) {
    SettingPage* page = engine::GameObject::Create("SettingPanel", parent)->AddComponent<SettingPage>();
    page->mCloseCallback = std::move(closeCallback);
    engine::Debug::Log("SettingPage: settings shown");
    return page;
}

bool SettingPage::showsOwnAgreements() const { return GameApplication::Instance()->myselfChannel(); }

bool SettingPage::versionLabelReactsToTaps() const {
    return PublishSettingData::channelType() == ChannelType::None &&
           GameApplication::Instance()->GetRemoteBool("cheating", false);
}

void SettingPage::Close() {
    if (mCloseCallback) mCloseCallback();
    engine::Object::Destroy(gameObject());
}

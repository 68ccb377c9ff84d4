#include "app/AppComponents.h"

#include "app/GameApplication.h"
#include "base/SDKControllerBase.h"
#include "app/TovuApplicationImp.h"
#include "app/TovuApplicationStandaloneImp.h"
#include "data/state/TaskManager.h"
#include "dialogs/MessageBox.h"
#include "dialogs/NewVersionBox.h"
#include "dialogs/RateBox.h"
#include "dialogs/RealNameBox.h"
#include "dialogs/SettingBoard.h"
#include "dialogs/SettingPage.h"
#include "dialogs/Tips.h"
#include "dialogs/TokenBox.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Sound2D.h"
#include "framework/SplashNode.h"
#include "services/AdManager.h"
#include "services/MoreGameManager.h"
#include "services/OnlineTime.h"
#include "services/SDKController.h"
#include "services/ShareBox.h"

void RegisterAppComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    if (registry.IsRegistered("GameApplication")) return;
    registry.Register<TovuApplicationStandaloneImp>("TovuApplicationStandaloneImp");
    registry.Register<TovuApplicationImp>("TovuApplicationImp");
    registry.Register<SDKControllerBase>("SDKControllerBase");
    registry.Register<SDKController>("SDKController");
    registry.Register<TaskManager>("TaskManager");
    registry.Register<Tips>("Tips");
    registry.Register<TokenBox>("TokenBox");
    registry.Register<MessageBox>("MessageBox");
    registry.Register<NewVersionBox>("NewVersionBox");
    registry.Register<RateBox>("RateBox");
    registry.Register<RealNameBox>("RealNameBox");
    registry.Register<SettingPage>("SettingPage");
    registry.Register<SettingBoard>("SettingBoard");
    registry.Register<AdManager>("AdManager");
    registry.Register<MoreGameManager>("MoreGameManager");
    registry.Register<OnlineTime>("OnlineTime");
    registry.Register<ShareBox>("ShareBox");
    registry.Register<Sound2D>("Sound2D");
    registry.Register<SplashNode>("SplashNode");
    // Last: its presence marks the whole set as registered.
    registry.Register<GameApplication>("GameApplication");
}

/*
 * Makes the shell's component types known to the engine's registry, so that objects can be built
 * from type names, and connects the platform bridge first. The bridge is installed on each call,
 * while the types are entered on the first one. The GameApplication entry doubles as the mark that
 * the set is complete, which ties the check at the top to the order of the list.
 */
#include "app/AppComponents.h"

#include "app/GameApplication.h"
#include "base/SDKControllerBase.h"
#include "app/TovuApplicationImp.h"
#include "app/TovuApplicationStandaloneImp.h"
#include "data/state/GradeController.h"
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
#include "app/SplashNode.h"
#include "services/AdManager.h"
#include "services/MoreGameManager.h"
#include "services/OnlineTime.h"
#include "services/PaiLianHuoDongPanel.h"
#include "services/SDKController.h"
#include "services/ShareBox.h"
#include "services/SimulatedAdPanel.h"

void RegisterAppComponents() {
    // The lower layers reach the platform through the application singleton.
    GameApplication::InstallAsPlatformBridge();
    auto& registry = engine::ComponentRegistry::Instance();
    // A repeated call ends here, before a type could be registered twice.
    if (registry.IsRegistered("GameApplication")) return;
    // A new component type belongs between the check above and the GameApplication entry; placed
    // after that entry, it would fall outside what the mark stands for.
    registry.Register<TovuApplicationStandaloneImp>();
    registry.Register<TovuApplicationImp>();
    registry.Register<SDKControllerBase>();
    registry.Register<SDKController>();
    registry.Register<TaskManager>();
    registry.Register<GradeController>();
    registry.Register<Tips>();
    registry.Register<TokenBox>();
    registry.Register<MessageBox>();
    registry.Register<NewVersionBox>();
    registry.Register<RateBox>();
    registry.Register<RealNameBox>();
    registry.Register<SettingPage>();
    registry.Register<SettingBoard>();
    registry.Register<AdManager>();
    registry.Register<MoreGameManager>();
    registry.Register<OnlineTime>();
    registry.Register<ShareBox>();
    registry.Register<SimulatedAdPanel>();
    registry.Register<PaiLianHuoDongPanel>();
    registry.Register<Sound2D>();
    registry.Register<SplashNode>();
    // Last: its presence marks the whole set as registered.
    registry.Register<GameApplication>();
}

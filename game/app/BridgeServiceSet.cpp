/*
 * Builds the bundle of platform services by filling the fields of a BridgeServices with new
 * standalone implementations, so callers work with the bundle and need not know the concrete
 * classes.
 */
#include "app/BridgeServiceSet.h"

#include "app/standalone/StandaloneAdService.h"
#include "app/standalone/StandaloneAnalyticsService.h"
#include "app/standalone/StandaloneAppShell.h"
#include "app/standalone/StandaloneBuildIdentity.h"
#include "app/standalone/StandaloneHapticsService.h"
#include "app/standalone/StandaloneLeaderboardService.h"
#include "app/standalone/StandaloneNotificationService.h"
#include "app/standalone/StandalonePurchaseService.h"
#include "app/standalone/StandaloneRealNameService.h"
#include "app/standalone/StandaloneSocialSignInService.h"

// Each call makes a fresh set, and the returned bundle owns it. A field added to BridgeServices
// needs its own line here, or it keeps its default and no standalone service stands behind it.
BridgeServices BridgeServiceSet::Standalone() {
    BridgeServices services;
    services.ads = std::make_unique<StandaloneAdService>();
    services.purchases = std::make_unique<StandalonePurchaseService>();
    services.analytics = std::make_unique<StandaloneAnalyticsService>();
    services.haptics = std::make_unique<StandaloneHapticsService>();
    services.realName = std::make_unique<StandaloneRealNameService>();
    services.notifications = std::make_unique<StandaloneNotificationService>();
    services.leaderboards = std::make_unique<StandaloneLeaderboardService>();
    services.socialSignIn = std::make_unique<StandaloneSocialSignInService>();
    services.shell = std::make_unique<StandaloneAppShell>();
    services.identity = std::make_unique<StandaloneBuildIdentity>();
    return services;
}

/*
 * Defines the special members of the service set here, where the service headers are included,
 * because destroying a unique_ptr needs the complete type and the header only declares the
 * classes.
 */
#include "base/BridgeServices.h"

#include "base/AdService.h"
#include "base/AnalyticsService.h"
#include "base/AppShellService.h"
#include "base/BuildIdentity.h"
#include "base/HapticsService.h"
#include "base/LeaderboardService.h"
#include "base/NotificationService.h"
#include "base/PurchaseService.h"
#include "base/RealNameService.h"
#include "base/SocialSignInService.h"

BridgeServices::BridgeServices() = default;
// A move empties the source's slots, so complete() is false for it afterwards.
BridgeServices::BridgeServices(BridgeServices&&) noexcept = default;
BridgeServices& BridgeServices::operator=(BridgeServices&&) noexcept = default;
BridgeServices::~BridgeServices() = default;

// A slot added to the struct must be added here too, or its absence goes unnoticed.
bool BridgeServices::complete() const {
    return ads && purchases && analytics && haptics && realName && notifications && leaderboards &&
           socialSignIn && shell && identity;
}

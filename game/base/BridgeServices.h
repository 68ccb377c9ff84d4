#pragma once
#include <memory>

class AdService;
class PurchaseService;
class AnalyticsService;
class HapticsService;
class RealNameService;
class NotificationService;
class LeaderboardService;
class SocialSignInService;
class AppShellService;
class BuildIdentity;

// The platform services the application bridge hands its operations to, one
// per concern. The composition root fills a complete set for the build; tests
// fill it with doubles.
struct BridgeServices {
    BridgeServices();
    BridgeServices(BridgeServices&&) noexcept;
    BridgeServices& operator=(BridgeServices&&) noexcept;
    ~BridgeServices();

    // True when every slot holds a service.
    bool complete() const;

    std::unique_ptr<AdService> ads;
    std::unique_ptr<PurchaseService> purchases;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<HapticsService> haptics;
    std::unique_ptr<RealNameService> realName;
    std::unique_ptr<NotificationService> notifications;
    std::unique_ptr<LeaderboardService> leaderboards;
    std::unique_ptr<SocialSignInService> socialSignIn;
    std::unique_ptr<AppShellService> shell;
    std::unique_ptr<BuildIdentity> identity;
};

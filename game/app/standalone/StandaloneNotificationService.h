#pragma once
#include "base/NotificationService.h"

// Local notifications go to the engine's recording scheduler; nothing is
// ever shown.
class StandaloneNotificationService : public NotificationService {
public:
    void RegisterLocalNotification() override;
    void AddLocalNotification(const std::string& notifiText, float waitSecond) override;
    void ClearAllLocalNotifications() override;
};

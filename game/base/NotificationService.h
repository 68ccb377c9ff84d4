#pragma once
#include <string>

// Local notifications: reminders the device shows after a wait.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void RegisterLocalNotification() = 0;
    virtual void AddLocalNotification(const std::string& notifiText, float waitSecond) = 0;
    virtual void ClearAllLocalNotifications() = 0;
};

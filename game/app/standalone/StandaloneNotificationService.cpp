/*
 * Forwards each notification request straight to the engine's scheduler, with text and delay
 * unchanged.
 */
#include "app/standalone/StandaloneNotificationService.h"

#include "engine/platform/LocalNotifications.h"

void StandaloneNotificationService::RegisterLocalNotification() { engine::LocalNotifications::Register(); }

// No handle comes back for a scheduled notification, so this service can only withdraw them all
// together.
void StandaloneNotificationService::AddLocalNotification(const std::string& notifiText, float waitSecond) {
    engine::LocalNotifications::Schedule(notifiText, waitSecond);
}

void StandaloneNotificationService::ClearAllLocalNotifications() { engine::LocalNotifications::ClearAll(); }

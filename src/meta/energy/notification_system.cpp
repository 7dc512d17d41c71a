/*
 * Schedules a single notification for the moment the energy will be full, and withdraws it again.
 * The fire time comes from the energy system, and the id that the service returns is kept so that
 * a later send or cancel reaches the same notification. The channel has to be registered at start,
 * before a send names it.
 */
#include "meta/energy/notification_system.h"

#include "engine/services/notifications.h"
#include "meta/energy/energy_system.h"

namespace game {
namespace {

constexpr const char* kChannel = "default_channel";

}  // namespace

DESCRIBE(NotificationSystem, Component, ACTIONS(SendMaxEnergyNotification, CancelMaxEnergyNotification));

void NotificationSystem::OnStart() {
  Notifications::Get().CancelAll();
  Notifications::Get().RegisterChannel({kChannel, "Default Channel", "For Generic Notifications"});
}

void NotificationSystem::SendMaxEnergyNotification() {
  CancelMaxEnergyNotification();
  const Notifications::Notification energyRechargedNotification{
      .title = "Energy Recharged!",
      .text = "Your energy is recharged!",
      .smallIcon = "energy_full_small",
      .largeIcon = "energy_full_large",
      .fireTime = DateTime::Now().AddSeconds(EnergySystem::Instance()->RemainingTimeToFillMaxEnergy()),
      .color = {0, 1, 0, 1}};
  maxEnergyNotificationId = Notifications::Get().Send(energyRechargedNotification, kChannel);
}

void NotificationSystem::CancelMaxEnergyNotification() const {
  // It may still be waiting or already be on display, so both are cancelled.
  Notifications::Get().CancelScheduled(maxEnergyNotificationId);
  Notifications::Get().CancelDisplayed(maxEnergyNotificationId);
}

}  // namespace game

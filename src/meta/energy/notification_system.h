#pragma once

#include "core/game.h"

namespace game {

/// Tells a player who has left the game when the energy is full again.
class NotificationSystem : public Component, public Single<NotificationSystem> {
 public:
  /// Takes the place of the one sent before.
  void SendMaxEnergyNotification();
  void CancelMaxEnergyNotification() const;

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }
  void OnStart() override;

  int maxEnergyNotificationId = 0;
};

}  // namespace game

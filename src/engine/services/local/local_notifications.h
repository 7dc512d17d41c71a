#pragma once

#include <set>
#include <vector>

#include "engine/services/notifications.h"

namespace engine {

/// Lists the notifications that are waiting or shown in the file "notifications", one to a line.
class LocalNotifications final : public Notifications {
 public:
  struct Entry {
    int id = 0;
    DateTime fireTime;
    std::string channel;
    std::string title;
    std::string text;
  };

  /// What the file holds.
  static std::vector<Entry> Entries();

  void RegisterChannel(const Channel& channel) override { channels.insert(channel.id); }
  int Send(const Notification& notification, const std::string& channelId) override;
  void CancelScheduled(int id) override;
  void CancelDisplayed(int id) override;
  void CancelAll() override;

 private:
  std::set<std::string> channels;
  int lastId = 0;
};

}  // namespace engine

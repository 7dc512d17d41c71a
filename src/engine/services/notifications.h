#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/base/date.h"
#include "engine/services/service.h"

namespace engine {

/// Messages that the device shows at a set time, whether or not the game is running.
class Notifications : public Service {
 public:
  enum class Importance { Low, Default, High };

  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
  };

  struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    glm::vec4 color{1};  ///< The accent: red, green, blue and alpha from 0 to 1.
  };

  static Notifications& Get();

  virtual void RegisterChannel(const Channel& channel) = 0;
  /// Returns the notification's id, from 1; 0 when it was not taken, as on a channel that is not registered.
  virtual int Send(const Notification& notification, const std::string& channelId) = 0;
  /// Withdraws a notification whose time has not come.
  virtual void CancelScheduled(int id) = 0;
  /// Removes a notification that is being shown.
  virtual void CancelDisplayed(int id) = 0;
  virtual void CancelAll() = 0;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/services/service.h"

namespace engine {

/// One showing of a video that earns the player a reward.
class RewardedVideo {
 public:
  /// After Show they come in the order opening, earnedReward, closed. A video that breaks off earns nothing.
  struct Events {
    Reply<> loaded;
    Reply<> failedToLoad;
    Reply<> opening;
    Reply<> earnedReward;
    Reply<> closed;
  };

  virtual ~RewardedVideo() = default;

  virtual bool IsLoaded() const = 0;
  /// Uses the video up. Does nothing unless it is loaded.
  virtual void Show() = 0;
};

class Advertising : public Service {
 public:
  struct Request {};

  static Advertising& Get();

  virtual void Initialize(Reply<> done) = 0;
  /// Starts loading a video. Its events go on to their end even if the video is let go of.
  virtual std::shared_ptr<RewardedVideo> LoadRewardedVideo(const std::string& unitId, const Request& request,
                                                           RewardedVideo::Events events) = 0;
};

}  // namespace engine

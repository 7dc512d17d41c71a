#pragma once

#include <optional>

#include "engine/services/advertising.h"

namespace engine {

class Object;

/// In place of a video, covers the game for a few seconds with the template "services/video_card", if the content
/// has one.
class LocalAdvertising final : public Advertising {
 public:
  static constexpr float kVideoSeconds = 3;

  void Initialize(Reply<> done) override { Answer(done); }
  std::shared_ptr<RewardedVideo> LoadRewardedVideo(const std::string& unitId, const Request& request,
                                                   RewardedVideo::Events events) override;

 private:
  class Video;

  struct Showing {
    RewardedVideo::Events events;
    float secondsLeft;
    bool breaksOff;
    Ref<Object> card;
  };

  void Update(float realSeconds) override;
  /// False while another video is showing.
  bool Start(const RewardedVideo::Events& events);

  std::optional<Showing> showing;
};

}  // namespace engine

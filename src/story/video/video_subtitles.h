#pragma once

#include "core/game.h"

namespace game {

/// Timed texts that follow a video's own position.
class VideoSubtitles : public Component {
 public:
  struct Title {
    /// In seconds of the video.
    double startTime = 0;
    double endTime = 0;
    std::string subtitleText;
    std::string textLocalizationKey;
  };

  std::vector<Title> subtitlesList;

  /// Runs until it is stopped, even after the video has ended.
  void StartSubtitles(Ref<Text> textField, Ref<VideoPlayer> player);
  /// The label keeps what it showed last.
  void StopSubtitles() { StopAllRoutines(); }

 private:
  Routine Follow(Ref<Text> textField, Ref<VideoPlayer> player);
};

}  // namespace game

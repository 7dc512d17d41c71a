/*
 * Shows and hides subtitle texts by comparing their times with the video's position once a frame,
 * in a routine that ends when the label or the player is gone.
 */
#include "story/video/video_subtitles.h"

#include "core/localization/localization_manager.h"
#include "engine/media/video_player.h"
#include "engine/widgets/text.h"

namespace game {
namespace {

constexpr double kLead = 0.02f;

/// Whether a moment falls to this frame. The window reaches a little ahead, so that no steady frame rate steps over it.
bool IsDue(double moment, double position) {
  // With a frame of 0.1 s at position 5.0, moments between 4.92 and 5.12 are due. Neighbouring
  // frames overlap, so a title may be set twice, with the same result.
  const double frame = Time::Delta();
  return moment < position ? moment > position - frame + kLead : moment < position + frame + kLead;
}

}  // namespace

DESCRIBE_RECORD(VideoSubtitles::Title, FIELDS(startTime, endTime, subtitleText, textLocalizationKey));
DESCRIBE(VideoSubtitles, Component, FIELDS(subtitlesList), ACTIONS(StopSubtitles));

void VideoSubtitles::StartSubtitles(Ref<Text> textField, Ref<VideoPlayer> player) {
  if (!textField || !player) return;
  LogInfo("Starting subtitles");
  StartRoutine(Follow(textField, player));
}

Routine VideoSubtitles::Follow(Ref<Text> textField, Ref<VideoPlayer> player) {
  while (textField && player) {
    // List order matters: when one title ends as another starts, the starting one must come later,
    // or the label is disabled last.
    for (const Title& title : subtitlesList) {
      if (IsDue(title.startTime, player->Position())) {
        textField->SetText(Localized(title.textLocalizationKey, title.subtitleText));
        textField->SetEnabled(true);
      } else if (IsDue(title.endTime, player->Position())) {
        textField->SetEnabled(false);
      }
    }
    co_await NextFrame();
  }
}

}  // namespace game

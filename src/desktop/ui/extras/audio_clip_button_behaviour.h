#pragma once

#include "core/game.h"
#include "engine/storage/path.h"

namespace game {

/// One entry of the music list among the extras. Its first child plays the clip, and that button's first child names
/// it; its second child saves the clip among the player's documents.
class AudioClipButtonBehaviour : public Component {
 public:
  /// Where the clip is saved.
  Path savedGamesPath;
  std::shared_ptr<AudioClip> selectedClip;

  void SelectAudioClip();
  /// Once the story is finished, saves the clip as a WAV file.
  void DownloadSong();

 private:
  void OnStart() override;

  std::shared_ptr<AudioClip> ClipNamedByLabel() const;
};

}  // namespace game

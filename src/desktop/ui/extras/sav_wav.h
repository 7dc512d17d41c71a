#pragma once

#include "core/game.h"

namespace game {

/// Saves the extras' music among the player's documents, as WAV files of 16-bit PCM.
struct SavWav {
  /// Writes the clip as "FILENAME.wav" into the music export folder, in place of any file of that name. False when it
  /// could not be written. The folder must exist.
  static bool Save(const std::string& filename, const std::shared_ptr<AudioClip>& clip);
};

}  // namespace game

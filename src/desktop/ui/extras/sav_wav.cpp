#include "desktop/ui/extras/sav_wav.h"

#include "desktop/ui/extras/extras_export.h"
#include "engine/media/audio_clip.h"
#include "engine/media/wav.h"
#include "engine/storage/files.h"

namespace game {

bool SavWav::Save(const std::string& filename, const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return false;
  // Decoded for the copy alone, so that the clip does not keep the whole tune afterwards.
  const Samples samples = clip->Decode();
  // A clip that could not be decoded has nothing to give; an empty file is no copy of it.
  if (samples.values.empty()) return false;
  return WriteFile(ExtrasExportFolder("Music") / (filename + ".wav"), EncodeWav(samples));
}

}  // namespace game

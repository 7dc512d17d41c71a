/*
 * Builds a WAV file in memory and hands it to the disk in one write. Room for the header goes down
 * first, then the encoded values; the header comes last, over that room, because it needs the
 * finished length.
 */
#include "desktop/ui/extras/sav_wav.h"

#include "desktop/ui/extras/extras_export.h"
#include "engine/media/audio_clip.h"
#include "engine/media/wav.h"
#include "engine/storage/files.h"

namespace game {

void SavWav::FileStream::Write(std::string_view data) {
  // Grows only by what reaches past the end: with 10 bytes held and the place at 8, writing 4
  // makes 12, of which the last two old ones are overwritten.
  if (bytes.size() < position + data.size()) bytes.resize(position + data.size());
  bytes.replace(position, data.size(), data);
  position += data.size();
}

bool SavWav::FileStream::Close() const { return WriteFile(path, bytes); }

bool SavWav::Save(const std::string& /*filename*/, const std::shared_ptr<AudioClip>& clip) {
  if (!clip) return false;
  FileStream fileStream = CreateEmpty(ExtrasExportFolder("Music") / (clip->Name() + ".wav"));
  // Decoded for the copy alone, so that the clip does not keep the whole tune afterwards.
  const Samples samples = clip->Decode();
  ConvertAndWrite(fileStream, samples);
  // Must follow the values, since the header is made from the length reached by then.
  WriteHeader(fileStream, samples);
  return fileStream.Close();
}

SavWav::FileStream SavWav::CreateEmpty(const Path& filepath) {
  FileStream fileStream(filepath);
  fileStream.Write(std::string(kWavHeaderSize, '\0'));
  return fileStream;
}

void SavWav::ConvertAndWrite(FileStream& fileStream, const Samples& clip) { fileStream.Write(EncodeWavValues(clip)); }

void SavWav::WriteHeader(FileStream& fileStream, const Samples& clip) {
  fileStream.Seek(0);
  fileStream.Write(EncodeWavHeader(clip, fileStream.Length()));
}

}  // namespace game

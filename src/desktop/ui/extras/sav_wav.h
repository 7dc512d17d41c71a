#pragma once

#include "core/game.h"
#include "engine/media/samples.h"
#include "engine/storage/path.h"

namespace game {

/// Saves the extras' music among the player's documents, as WAV files of 16-bit PCM.
struct SavWav {
  /// A file being written, at a place that can be moved. Its bytes reach the disk in one step when it is closed, so
  /// that a failure midway leaves an earlier copy whole.
  class FileStream {
   public:
    explicit FileStream(Path path) : path(std::move(path)) {}

    /// Over what lies at the place, and beyond the end.
    void Write(std::string_view data);
    void Seek(size_t offset) { position = offset; }
    size_t Length() const { return bytes.size(); }
    /// Replaces the file. False when it could not be written.
    bool Close() const;

   private:
    Path path;
    std::string bytes;
    size_t position = 0;
  };

  /// Writes the clip as "NAME.wav", after the clip's own name (which the extras pass as `filename` too), into the
  /// music export folder, in place of any file of that name; an empty clip gives the header alone. False when the
  /// file could not be written. The folder must exist.
  static bool Save(const std::string& filename, const std::shared_ptr<AudioClip>& clip);
  /// A file with room for the header.
  static FileStream CreateEmpty(const Path& filepath);
  /// The clip's values, as 16-bit PCM, after the header's room.
  static void ConvertAndWrite(FileStream& fileStream, const Samples& clip);
  /// The header at the start, for the clip and the file's length now.
  static void WriteHeader(FileStream& fileStream, const Samples& clip);
};

}  // namespace game

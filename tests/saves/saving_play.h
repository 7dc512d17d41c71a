// Play that saves, in either edition, on a data folder that outlives the game.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace support {

/// What the player has made of the game, as it shows after a start: a value for each name. A name begins with what
/// keeps it, a file or the copies of one record, and a ":", so that what one file holds can be told from the rest.
using Progress = std::map<std::string, std::string>;

/// The part of the progress that one file keeps, by the file's name.
std::map<std::string, Progress> ByFile(const Progress& progress);

/// The files, by name, whose part is neither as it was nor as it was meant to become.
std::vector<std::string> NeitherOldNorNew(const Progress& found, const Progress& old, const Progress& aimedAt);

/// Progress as one line, and back.
std::string ToLine(const Progress& progress);
Progress FromLine(const std::string& line);

/// A player who starts the game, makes a little progress at a time, and closes it again, as a person would.
class SavingPlay {
 public:
  /// In "mobile" or "desktop" on `data`. The seed chooses what is done next.
  static std::unique_ptr<SavingPlay> For(const std::string& edition, const std::filesystem::path& data, uint64_t seed);
  virtual ~SavingPlay() = default;

  /// Starts the game, again if it runs, and looks round all the places that the progress is read in.
  virtual Progress Start() = 0;
  /// Chooses at random one thing to do that is saved, and tells what the progress should be once it is done.
  virtual Progress Choose(const Progress& now) = 0;
  /// Does what was chosen.
  virtual void Act() = 0;
  /// Whether play has got as far as every file that it saves.
  virtual bool HasReachedEveryFile(const Progress& now) const = 0;
  /// Closes the game.
  virtual void Quit() = 0;
};

}  // namespace support

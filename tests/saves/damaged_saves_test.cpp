// Every file that play leaves, spoilt in turn: the game must start on it, say so, keep what it found, and leave the
// other files as they were.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>

#include "desktop/progress/save_system.h"
#include "playthrough/desktop_visitor.h"
#include "saves/saving_play.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

namespace support {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

enum class Damage { empty, cut, garbled, unwritable };

/// What the stand-in services keep, and the copy of the profile that is written afresh for each upload: none of them
/// is progress.
constexpr std::string_view kNotProgress[] = {"analytics.log", "social.log", "social_account", "notifications",
                                             "player@example.com.xml"};

/// The game itself writes an empty list of preferences once the last one is gone.
constexpr std::string_view kMayBeEmpty = "preferences";

/// The diary that a new profile starts from, which is read only for a profile that has none of its own yet.
constexpr std::string_view kStartingDiary = "Profiles/StartingDiaryData.di";

/// The one file that a start does not set aside: the copy in the cloud belongs to the cloud, and stays as it is.
constexpr std::string_view kCloudCopy = "cloud/saves/player@example.com.xml";

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Overwrite(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// The files below `folder`, by their paths within it.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder));
  }
  std::ranges::sort(files);
  return files;
}

/// The file that may not be replaced, moved or removed, by its device and inode; none while `locked` is false.
std::atomic<bool> locked = false;
dev_t lockedDevice = 0;
ino_t lockedInode = 0;

bool IsLocked(const char* path) {
  struct stat found{};
  return locked && lstat(path, &found) == 0 && found.st_dev == lockedDevice && found.st_ino == lockedInode;
}

/// Makes a file unwritable for the game, as a read-only mount or the immutable flag would, while it lives. Neither of
/// those is open to every user, and a file's own mode does not bind its owner when that is the administrator, so this
/// test program refuses the calls that the game's storage replaces, moves and removes files with (below), with the
/// error that the flag gives.
class Unwritable {
 public:
  explicit Unwritable(const fs::path& file) {
    struct stat found{};
    EXPECT_EQ(lstat(file.c_str(), &found), 0) << file;
    lockedDevice = found.st_dev;
    lockedInode = found.st_ino;
    locked = true;
  }
  Unwritable(const Unwritable&) = delete;
  Unwritable& operator=(const Unwritable&) = delete;
  ~Unwritable() { locked = false; }
};

}  // namespace
}  // namespace support

// They stand in for the C library's own in this program, which the game is linked into.
extern "C" int rename(const char* from, const char* to) {
  if (support::IsLocked(from) || support::IsLocked(to)) {
    errno = EPERM;
    return -1;
  }
  return renameat(AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" int unlink(const char* path) {
  if (support::IsLocked(path)) {
    errno = EPERM;
    return -1;
  }
  return unlinkat(AT_FDCWD, path, 0);
}

namespace support {
namespace {

void Spoil(const fs::path& file, Damage damage) {
  std::string bytes = Bytes(file);
  switch (damage) {
    case Damage::empty:
      return Overwrite(file, "");
    case Damage::cut:
      return Overwrite(file, bytes.substr(0, bytes.size() / 2));
    case Damage::garbled:
      for (size_t at = bytes.size() / 3; at < 2 * bytes.size() / 3; ++at) {
        bytes[at] = static_cast<char>(bytes[at] ^ 0xA5);
      }
      return Overwrite(file, bytes);
    case Damage::unwritable:
      return;
  }
}

/// A file's identity on the disk, which a file written anew does not share: a number may be used again, but not at
/// the same moment.
std::tuple<ino_t, int64_t, int64_t> Identity(const fs::path& file) {
  struct stat status{};
  if (stat(file.c_str(), &status) != 0) return {};
  return {status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

class DamagedSaves : public testing::TestWithParam<std::tuple<std::string, Damage>> {
 protected:
  const std::string edition = std::get<0>(GetParam());
  const Damage damage = std::get<1>(GetParam());
  /// One whose desktop player walks the lane with hardly a detour.
  static constexpr uint64_t kSeed = 8;
  static constexpr float kSettling = 0.5f;

  /// Plays until the edition's files are all there, then closes the game.
  void PlayInto(const fs::path& folder) {
    const auto play = SavingPlay::For(edition, folder, kSeed);
    for (Progress progress = play->Start(); !play->HasReachedEveryFile(progress); progress = play->Start()) {
      play->Choose(progress);
      play->Act();
    }
    play->Quit();
    IntoTheStory(folder, true);
  }

  /// The lane keeps no diary and has no search, so in the desktop edition play goes on in the story: the key in
  /// grandmother's chest moves the diary on, and the first find in the mill's loft fills the bar of its search. A start
  /// looks in there too.
  void IntoTheStory(const fs::path& folder, bool play) const {
    if (edition != "desktop") return;
    Player player = Player::In("01_window_ZZ_chest", {.edition = "desktop", .seed = kSeed, .dataFolder = folder});
    Visitor visitor(player);
    if (play) visitor.Take("Doorkey");
    player.Wait(kSettling);
    player.Restart("HO_03_loft");
    if (play) visitor.SearchLoft(1);
    player.Wait(kSettling);
  }

  /// Starts the game on `folder` and looks round, twice.
  void StartTwice(const fs::path& folder) {
    const auto play = SavingPlay::For(edition, folder, kSeed);
    play->Start();
    play->Start();
    play->Quit();
    IntoTheStory(folder, false);
  }

  /// Every kind of file that a desktop profile holds is among those played into.
  void ExpectEveryKindOfProfileFile() const {
    using game::SaveSystem;
    const auto kindOf = [](const fs::path& file) {
      const std::string name = file.filename().string();
      return name.starts_with("Inventory") && name != "Inventory" ? std::string("Inventory<scene>")
                                                                  : file.extension().string();
    };
    std::set<std::string> kinds;
    for (const fs::path& file : saves) kinds.insert(kindOf(file));
    for (const std::string_view kind :
         {SaveSystem::kProfileExtension, SaveSystem::kDiaryExtension, SaveSystem::kDiaryProgressExtension,
          SaveSystem::kCollectiblesExtension, SaveSystem::kItemsExtension, SaveSystem::kObjectsExtension,
          SaveSystem::kTriggersExtension, std::string_view("Inventory<scene>")}) {
      EXPECT_TRUE(kinds.contains(std::string(kind))) << "no file " << kind;
    }
  }

  /// The files that a start writes, whatever they held.
  std::set<fs::path> WrittenByAStart() {
    const TemporaryFolder folder;
    fs::copy(played.path, folder.path, fs::copy_options::recursive);
    std::map<fs::path, std::tuple<ino_t, int64_t, int64_t>> before;
    for (const fs::path& file : saves) before[file] = Identity(folder.path / file);
    StartTwice(folder.path);
    std::set<fs::path> written;
    for (const fs::path& file : saves) {
      if (Identity(folder.path / file) != before[file]) written.insert(file);
    }
    return written;
  }

  TemporaryFolder played;
  std::vector<fs::path> saves;
};

TEST_P(DamagedSaves, TheGameStartsSaysSoKeepsWhatItFoundAndHarmsNoOtherFile) {
  PlayInto(played.path);
  for (const fs::path& file : FilesIn(played.path)) {
    if (std::ranges::find(kNotProgress, file.string()) == std::end(kNotProgress)) saves.push_back(file);
  }
  ASSERT_FALSE(saves.empty());
  if (edition == "desktop") ExpectEveryKindOfProfileFile();
  const std::set<fs::path> written = WrittenByAStart();

  for (const fs::path& spoilt : saves) {
    SCOPED_TRACE(spoilt.string());
    const TemporaryFolder folder;
    fs::copy(played.path, folder.path, fs::copy_options::recursive);
    const fs::path path = folder.path / spoilt;
    // A diary of the profile's own would be read in place of the one that it started from.
    std::set<fs::path> removed;
    if (spoilt == kStartingDiary) {
      for (const fs::path& file : saves) {
        const fs::path kind = file.extension();
        if (file != spoilt &&
            (kind == game::SaveSystem::kDiaryExtension || kind == game::SaveSystem::kDiaryProgressExtension)) {
          fs::remove(folder.path / file);
          removed.insert(file);
        }
      }
    }
    Spoil(path, damage);
    const std::string found = Bytes(path);
    std::optional<Unwritable> unwritable;
    if (damage == Damage::unwritable) unwritable.emplace(path);

    ClearLog();
    StartTwice(folder.path);

    const auto complaints = [&](std::string_view complaint) {
      std::vector<std::string> lines;
      for (const std::string& line : LoggedLines()) {
        if (line.find(complaint) != line.npos) lines.push_back(line);
      }
      return lines;
    };
    if (damage == Damage::unwritable) {
      EXPECT_TRUE(Bytes(path) == found) << "changed";
      // It is only said when the game tries to write the file, which a start need not do.
      if (written.contains(spoilt)) EXPECT_THAT(complaints("Could not write"), Contains(HasSubstr(path.string())));
      EXPECT_THAT(complaints("cannot be used"), IsEmpty());
    } else if (damage == Damage::empty && spoilt == kMayBeEmpty) {
      EXPECT_THAT(complaints("cannot be used"), IsEmpty());
    } else if (spoilt == kCloudCopy) {
      EXPECT_TRUE(Bytes(path) == found) << "not kept as it was found";
      EXPECT_THAT(complaints("The cloud copy cannot be read"), Not(IsEmpty()));
      EXPECT_THAT(complaints("cannot be used"), IsEmpty());
    } else {
      EXPECT_TRUE(Bytes(path.string() + ".damaged") == found) << "not kept as it was found";
      EXPECT_THAT(complaints("cannot be used"), ElementsAre(HasSubstr(path.string())));
    }
    // No other file was found wanting or could not be written, so those that the game wrote anew are whole, and the
    // rest are as they were.
    for (const std::string& line : complaints("Could not write")) EXPECT_THAT(line, HasSubstr(path.string()));
    for (const fs::path& other : saves) {
      if (other == spoilt || removed.contains(other)) continue;
      EXPECT_TRUE(fs::exists(folder.path / other)) << other;
      if (!written.contains(other)) EXPECT_TRUE(Bytes(folder.path / other) == Bytes(played.path / other)) << other;
    }
  }
}

std::string CaseName(const testing::TestParamInfo<DamagedSaves::ParamType>& info) {
  constexpr std::array kDamages{"Empty", "Cut", "Garbled", "Unwritable"};
  return std::get<0>(info.param) + kDamages.at(static_cast<size_t>(std::get<1>(info.param)));
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedSaves,
                         testing::Combine(testing::Values("mobile", "desktop"),
                                          testing::Values(Damage::empty, Damage::cut, Damage::garbled,
                                                          Damage::unwritable)),
                         CaseName);

}  // namespace
}  // namespace support

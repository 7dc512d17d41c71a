/*
 * Runs the storage functions on a real file system below Path::Data() and checks the outcome both
 * through the engine's own readers and through std::filesystem. The crash tests fork a child that
 * keeps writing or deletes a folder, kill it after a delay that differs by round, and let the
 * parent look at what is left on disk. Whole files and folders, old or new, are accepted there,
 * and partial ones are not. The preferences and settings tests write files, restart the stage and
 * look at what is loaded again.
 */
#include "engine/storage/files.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>
#include <thread>

#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "support/stage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Files : public testing::Test {
 protected:
  // Declared before save, so it is built first and Path::Data() is called with the stage already
  // standing.
  support::Stage stage;
  const Path save = Path::Data() / "save";
};

TEST_F(Files, AnyTextIsOneNameWithinItsFolder) {
  const Path profiles = Path::Data() / "Profiles";
  // The explicit length 3 keeps the zero byte and the "b" after it; a plain literal would end at
  // "a".
  std::vector<std::string> names = {"..",  ".",    "../../x", "/etc", "a\\b", "%2E", std::string("a\0b", 3),
                                    "Zoë", "a@b.c"};
  for (const std::string& name : names) {
    ASSERT_TRUE(CreateFolder(profiles / name));
    // canonical() resolves dots and links, so a ".." that climbed out of Profiles would show
    // another parent here.
    EXPECT_EQ(fs::canonical((profiles / name).Native()).parent_path(), fs::canonical(profiles.Native())) << name;
  }
  std::ranges::sort(names);
  EXPECT_EQ(ListFolders(profiles), names);
  EXPECT_EQ(PathComponent("ann+1@example.com.xml"), "ann+1@example.com.xml");
}

TEST_F(Files, DeletingAFolderTakesOnlyThatFolder) {
  const Path profiles = Path::Data() / "Profiles";
  CreateFolder(profiles / "Ann");
  CreateFolder(profiles / "Bo");
  WriteFile(profiles / "Ann" / "map", "x");

  // An empty name and the data folder itself are refused. ".." is a name like others, and as no
  // folder of that name was made here, true also covers a folder that was not there.
  EXPECT_FALSE(DeleteFolder(profiles / ""));
  EXPECT_FALSE(DeleteFolder(Path::Data()));
  EXPECT_TRUE(DeleteFolder(profiles / ".."));
  EXPECT_TRUE(DeleteFolder(profiles / "Ann"));
  EXPECT_THAT(ListFolders(profiles), ElementsAre("Bo"));
}

TEST_F(Files, AWriteIsPrivateAndReplacesEverything) {
  ASSERT_TRUE(WriteFile(save, "a long first version"));
  // Shorter than the first version, so bytes left over from it would show at the end.
  ASSERT_TRUE(WriteFile(save, "short"));
  EXPECT_EQ(ReadFile(save), "short");
  EXPECT_EQ(fs::status(save.Native()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(WriteFile(Path::Data() / "no folder" / "save", "x"));
}

TEST_F(Files, AFullDiskLeavesTheOldFileWhole) {
  WriteFile(save, "old");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The soft limit of 100 bytes makes a write of 1000 fail midway. The hard limit stays as it was,
  // since an ordinary process could not raise it again afterwards.
  const rlimit tight{100, usual.rlim_max};
  // By default SIGXFSZ ends the process; ignored, it lets the write return an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool written = WriteFile(save, std::string(1000, 'n'));
  // The limit holds for the whole process, so it is lifted before the expectations run.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(written);
  EXPECT_TRUE(support::Logged("Could not write"));
  EXPECT_EQ(ReadFile(save), "old");
  // Counts every entry of the folder, whatever its name, so a draft left by the failed write would
  // make it 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(Path::Data().Native()), {}), 1);
}

TEST_F(Files, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
  // The versions differ in length and in every byte, so a mixture or a cut file equals neither.
  const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
  WriteFile(save, versions[0]);
  for (int round = 0; round < 40; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // The child loops until it is killed and never returns into the test runner. Starting at 1
      // makes its first write change the file.
      for (size_t i = 1;; ++i) WriteFile(save, versions[i % 2]);
    }

    // Spreads the kills over 500 to 9499 microseconds: round 1 waits 500 + 7919 = 8419, round 2
    // waits 500 + 15838 % 9000 = 7338.
    std::this_thread::sleep_for(std::chrono::microseconds(500 + round * 7919 % 9000));
    kill(writer, SIGKILL);
    // Once this returns the child has ended, so nothing changes the file while it is read.
    waitpid(writer, nullptr, 0);
    // A missing file reads as empty text, which matches neither version and fails the round.
    const std::string found = ReadFile(save).value_or("");
    ASSERT_TRUE(found == versions[0] || found == versions[1]) << found.size() << " bytes in round " << round;
  }
  EXPECT_THAT(ListFiles(Path::Data()), ElementsAre("save"));
}

TEST_F(Files, AFolderDeletedAtAnyMomentIsWholeOrGone) {
  const Path profiles = Path::Data() / "Profiles";
  const Path folder = profiles / "Ann";
  constexpr size_t kFiles = 200;
  for (int round = 0; round < 20; ++round) {
    CreateFolder(folder);
    // Many files make the deletion long enough to be interrupted. If the folder outlived the round
    // before, the same 200 names are written again.
    for (size_t file = 0; file < kFiles; ++file) std::ofstream((folder / std::to_string(file)).Native()) << file;
    const pid_t deleter = fork();
    ASSERT_GE(deleter, 0);
    // _exit leaves at once, without the destructors and exit handlers that the child shares with
    // the test program.
    if (deleter == 0) _exit(DeleteFolder(folder) ? 0 : 1);

    std::this_thread::sleep_for(std::chrono::microseconds(round * 7919 % 3000));
    kill(deleter, SIGKILL);
    waitpid(deleter, nullptr, 0);
    if (FolderExists(folder)) {
      ASSERT_EQ(ListFiles(folder).size(), kFiles) << "in round " << round;
    }
    EXPECT_THAT(ListFolders(profiles), testing::AnyOf(ElementsAre("Ann"), testing::IsEmpty()));
  }
}

TEST_F(Files, AFolderMadeForItsFileAppearsHoldingItOrNotAtAll) {
  const Path profiles = Path::Data() / "Profiles";
  const Path file = profiles / "Ann" / "Ann.svq";
  const std::string bytes(100'000, 'p');
  // Needed beforehand, because WriteFileMakingFolder makes just the last folder of the path.
  CreateFolder(profiles);
  for (int round = 0; round < 30; ++round) {
    const pid_t maker = fork();
    ASSERT_GE(maker, 0);
    if (maker == 0) {
      // Making and deleting take turns, so the kill can land in either.
      for (;;) {
        WriteFileMakingFolder(file, bytes);
        DeleteFolder(profiles / "Ann");
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(300 + round * 7919 % 5000));
    kill(maker, SIGKILL);
    waitpid(maker, nullptr, 0);
    if (FolderExists(profiles / "Ann")) {
      ASSERT_EQ(ReadFile(file), bytes) << "in round " << round;
    }
    EXPECT_THAT(ListFolders(profiles), testing::AnyOf(ElementsAre("Ann"), testing::IsEmpty()));
  }

  // A folder that is there keeps what else it holds; one without a parent is not made.
  ASSERT_TRUE(WriteFileMakingFolder(file, "first"));
  // A second file in the folder shows whether the next write replaces the folder or just the one
  // file in it.
  ASSERT_TRUE(WriteFile(profiles / "Ann" / "map", "m"));
  ASSERT_TRUE(WriteFileMakingFolder(file, "second"));
  EXPECT_EQ(ReadFile(file), "second");
  EXPECT_EQ(ReadFile(profiles / "Ann" / "map"), "m");
  EXPECT_FALSE(WriteFileMakingFolder(Path::Data() / "none" / "Bo" / "Bo.svq", "x"));
}

TEST_F(Files, AWriteSweepsTheStaleDraftsOfItsFolderAndNothingElse) {
  // The game's own names never hold a bare "%", so these are made beside its files by hand.
  const fs::path data = Path::Data().Native(), profiles = data / "Profiles";
  fs::create_directories(profiles / "Ann");
  const auto age = [](const fs::path& path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  const auto make = [&](const fs::path& file, bool old) {
    std::ofstream(file) << "x";
    if (old) age(file);
  };
  // What stopped runs left: a draft, and a profile folder on its way out.
  make(data / "%partial-a1B2c3", true);
  fs::create_directory(data / "%partial-Zz9yX8");
  make(data / "%partial-Zz9yX8" / "map", false);
  // Comes after the file inside is made, since adding an entry renews the time of a folder.
  age(data / "%partial-Zz9yX8");
  // A draft that a writer may still be at, one in a folder that is not written, names that only look alike, a link.
  make(data / "%partial-fresh1", false);
  make(profiles / "Ann" / "%partial-qwerty", true);
  make(data / "%partial-notes.txt", true);
  make(data / "partial-a1B2c3", true);
  fs::create_symlink(profiles / "Ann", data / "%partial-linked");

  ASSERT_TRUE(WriteFile(save, "new"));
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(data)) left.insert(entry.path().filename());
  // The two old drafts are gone. The others stay for being too fresh, for a name of another form,
  // or for being a link, whose target keeps its contents as well.
  EXPECT_EQ(left, (std::set<std::string>{"save", "Profiles", "%partial-fresh1", "%partial-notes.txt", "partial-a1B2c3",
                                         "%partial-linked"}));
  EXPECT_TRUE(fs::exists(profiles / "Ann" / "%partial-qwerty"));
  EXPECT_EQ(ReadFile(save), "new");

  // Deleting a folder sweeps beside it too.
  make(profiles / "%partial-OLD123", true);
  // Ann goes together with the draft inside it, and the old draft beside it is swept, so nothing
  // remains.
  ASSERT_TRUE(DeleteFolder(Path::Data() / "Profiles" / "Ann"));
  EXPECT_TRUE(fs::is_empty(profiles));
}

TEST_F(Files, PreferencesReachTheDiskAtPauseAndAtQuit) {
  const Path file = Path::Data() / "preferences";
  Preferences::SetInt("level", -3);
  // The key holds spaces, an equals sign and a line break, which must not be taken for the syntax
  // of the file.
  Preferences::SetText("odd = key\n", "12");
  Preferences::SetInt("gone", 1);
  EXPECT_FALSE(FileExists(file));
  stage.run->SetPaused(true);
  EXPECT_TRUE(FileExists(file));

  // Changed after the pause has written the file, so only the write at quit can carry the deletion
  // over.
  Preferences::Delete("gone");
  stage.Restart();
  EXPECT_EQ(Preferences::GetInt("level"), -3);
  EXPECT_EQ(Preferences::GetText("odd = key\n"), "12");
  // A text is not converted, even if it looks like a number: the fallback 7 comes back, not 12.
  EXPECT_EQ(Preferences::GetInt("odd = key\n", 7), 7);
  EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(Files, EveryDamagedFileIsKept) {
  // Cut short, junk, and lines that the game could not have written, with a key or a text left unencoded.
  for (const char* damage : {"level=3\nlev", "\x01\x02\n", "level=3\nl\xE5vel=3\n", "level=3\nname=\"A b\n"}) {
    WriteFile(Path::Data() / "preferences", damage);
    stage.Restart();
    // Three of the four files begin with a good "level=3", yet one bad line discards the whole
    // file.
    EXPECT_FALSE(Preferences::Has("level"));
  }
  // Each damaged file gets a free name, numbered from 2 on, so an earlier one is not overwritten.
  EXPECT_THAT(ListFiles(Path::Data()), ElementsAre("preferences.damaged", "preferences.damaged2",
                                                   "preferences.damaged3", "preferences.damaged4"));
}

TEST(Settings, ThePlayersLieOverTheContentsUnlessTheyAreFaulty) {
  support::Stage stage({{"settings.yaml", "social: {email: a@b.c, name: Ann, friends: [Bo, Cy]}"}});
  // Merged key by key: name is replaced, while email and friends, absent here, still come from the
  // contents.
  WriteFile(Path::Data() / "settings.yaml", "social: {name: Di}\nstore: {prices: {picnic: $2.49}}");
  stage.Restart();
  EXPECT_EQ(Settings::Text("social.email"), "a@b.c");
  EXPECT_EQ(Settings::Text("social.name"), "Di");
  EXPECT_THAT(Settings::List("social.friends"), ElementsAre("Bo", "Cy"));
  EXPECT_EQ(Settings::Text("store.prices.picnic"), "$2.49");

  // The unclosed bracket makes the whole file unreadable, so the name falls back to "Ann" from the
  // contents.
  WriteFile(Path::Data() / "settings.yaml", "social: {name: [");
  stage.Restart();
  EXPECT_EQ(Settings::Text("social.name"), "Ann");
  EXPECT_TRUE(support::Logged("Ignoring"));
}

}  // namespace
}  // namespace engine

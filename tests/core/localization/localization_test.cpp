/*
 * Feeds the localization manager text tables written in the test and checks how they are parsed,
 * which language is picked and which manager answers. A Language stage is built first: it stores
 * the preference, then loads a scene whose object holds a manager, and the lookups go through
 * Localized or the shared Instance(). The second argument of Localized is the fallback, so a
 * result equal to it means that the key was not found. Reports of bad input are read back from the
 * log.
 */
#include "core/localization/localization_manager.h"
#include "engine/storage/preferences.h"
#include "support/stage.h"

namespace game {
namespace {

using support::Logged;

class Language : public support::Stage {
 public:
  explicit Language(std::map<std::string, std::string> files, const std::string& preferred = "")
      : Stage(WithScenes(std::move(files))) {
    // Must come before the load: the manager created with the scene picks its table by this
    // preference.
    Preferences::SetText("localization", preferred);
    Load("first");
  }

 private:
  // try_emplace leaves a scene that the test brought itself, so a test can give `hall` a manager
  // of its own.
  static std::map<std::string, std::string> WithScenes(std::map<std::string, std::string> files) {
    files.try_emplace("scenes/first.yaml", "objects: [{name: Texts, LocalizationManager: {}}]");
    files.try_emplace("scenes/hall.yaml", "objects: [{name: Hall}]");
    return files;
  }
};

TEST(Localization, ReadsEveryFormOfEntry) {
  // The text runs from the first quote to the last one that ends the entry, so inner quotes stay,
  // and a written \n stays two characters. Real line breaks of any kind become one \n. With no
  // opening quote the text starts at the line itself: `a`, tab, `bare` keeps its key in the
  // result. Keys match exactly, including case and spaces.
  const struct {
    std::string table, key, text;
  } cases[] = {
      {"a\t\"Hello\"", "a", "Hello"},
      {"a\t\"\"", "a", ""},
      {"a\tnote \"Say \"hi\"\\n\" note", "a", "Say \"hi\"\\n"},
      {"a\t\"first\r\n\r\n// kept\rlast\"\nb\t\"next\"", "a", "first\n\n// kept\nlast"},
      {"a\t\"first\nsecond\"\nb\t\"next\"", "b", "next"},
      {"a\t\"never\nclosed\n", "a", "never\nclosed"},
      {"a\tbare\nend\"", "a", "a\tbare\nend"},
      {"//a\t\"comment\"", "//a", "missing"},
      {" //a\t\"entry\"", " //a", "entry"},
      {"a \t\"spaced\"", "a", "missing"},
      {"a\t\"lower\"", "A", "missing"},
      {"\t\"no key\"", "", "missing"},
      {"\xEF\xBB\xBF"
       "a\t\"marked\"",
       "a", "marked"},
  };
  for (const auto& [table, key, text] : cases) {
    const Language language({{"texts/_Localization.txt", table}});
    EXPECT_EQ(Localized(key, "missing"), text) << table;
  }
}

TEST(Localization, ReportsBadLinesAndReadsOn) {
  // Files in the folder form one table. The first `a` wins; its duplicate is dropped by its first
  // line alone, so the leftover `lines"` is then read as a line of its own and reported too.
  const Language language({{"texts/_Localization/a.txt", "a\t\"one\"\nno tab\na\t\"two\nlines\"\n"},
                           {"texts/_Localization/b.txt", "b\t\"other file\""}});
  EXPECT_EQ(Localized("a", ""), "one");
  EXPECT_EQ(Localized("b", ""), "other file");
  EXPECT_TRUE(Logged("Localization error at line: no tab"));
  EXPECT_TRUE(Logged("Duplicate localization key: a"));
  EXPECT_TRUE(Logged("Localization error at line: lines\""));
}

TEST(Localization, ThePreferenceChoosesAmongTheKnownTables) {
  // Joined to the folder name, `/../secret` would lead to texts/secret.txt. It must count as an
  // unknown language, as FR does, and give the default table.
  const std::map<std::string, std::string> files = {{"texts/_Localization/a.txt", "a\t\"Yes\""},
                                                    {"texts/_LocalizationDE/a.txt", "a\t\"Ja\""},
                                                    {"texts/secret.txt", "a\t\"Secret\""}};
  for (const auto& [preferred, text] : {std::pair{"", "Yes"}, {"DE", "Ja"}, {"FR", "Yes"}, {"/../secret", "Yes"}}) {
    const Language language(files, preferred);
    EXPECT_EQ(Localized("a", ""), text) << preferred;
  }
}

TEST(Localization, ALoadReplacesTheTableUnlessItFindsNone) {
  const Language language(
      {{"texts/_LocalizationDE.txt", "a\t\"Ja\"\nb\t\"Nein\""}, {"texts/_LocalizationFR.txt", "a\t\"Oui\""}}, "DE");
  const auto manager = LocalizationManager::Instance();
  int changes = 0;
  // Connected after the stage has loaded DE, so the count starts at 0 with that load left out.
  LocalizationManager::onLangChange->Connect(manager, [&] { ++changes; });

  manager->LoadLocalization("IT");
  EXPECT_TRUE(Logged("No localization found"));
  EXPECT_TRUE(manager->HasLocalText("b"));
  EXPECT_EQ(changes, 0);

  manager->LoadLocalization("FR");
  EXPECT_EQ(Localized("a", ""), "Oui");
  // `b` stood in the DE table alone; finding it here would mean that tables are merged.
  EXPECT_FALSE(manager->HasLocalText("b"));
  EXPECT_EQ(changes, 1);
}

// The newest manager answers. One that a scene holds goes with it; one on an object kept across loads lasts.
TEST(Localization, TheNewestManagerAnswersAndLastsAsLongAsItsObject) {
  Language language({{"texts/_Localization.txt", "a\t\"Hello\""}});
  language.Load("hall");
  EXPECT_FALSE(LocalizationManager::Instance());
  EXPECT_EQ(Localized("a", "own"), "own");

  language.Load("first");
  const Ref<LocalizationManager> scenes = LocalizationManager::Instance();
  ASSERT_TRUE(scenes);
  const Ref<Object> kept = Object::Create("Kept");
  kept->KeepAcrossLoads();
  const Ref<LocalizationManager> lasting = kept->Add<LocalizationManager>();
  // The scene's manager is still alive at this point, so the answer changes by age and not because
  // the older one is gone.
  language.Step();
  EXPECT_EQ(LocalizationManager::Instance(), lasting);
  EXPECT_TRUE(scenes);

  language.Load("hall");
  language.Step();
  EXPECT_EQ(FindAll<LocalizationManager>(), std::vector{lasting});
  EXPECT_EQ(LocalizationManager::Instance(), lasting);
  EXPECT_EQ(Localized("a", ""), "Hello");
}

TEST(Localization, AKeyWithAColonFollowsTheActiveScene) {
  // The active scene's name is put before the colon: `:door` is looked up as `first:door`, and
  // after the second load as `hall:door`.
  Language language({{"texts/_Localization.txt", "first:door\t\"Gate\"\nhall:door\t\"Stairs\""},
                     {"scenes/hall.yaml", "objects: [{name: Hall, LocalizationManager: {}}]"}});
  EXPECT_EQ(Localized(":door", ""), "Gate");
  language.Load("hall");
  EXPECT_EQ(Localized(":door", ""), "Stairs");
  EXPECT_TRUE(LocalizationManager::Instance()->HasLocalText(":door"));
}

}  // namespace
}  // namespace game

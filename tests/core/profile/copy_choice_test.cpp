/*
 * Plays through the combinations of login, local copy, cloud copy and server answer, and checks
 * which profile ends up in play and what is written to disk. A Row describes one combination and
 * works out its expected outcome; LayOut turns it into files, preferences and storage behaviour
 * before the stage is launched. The coin amounts identify the copies: 11 for local, 22 for cloud,
 * 0 for a new profile. Later tests follow the dialogue itself, through the choice made and through
 * a cloud that answers late in the session or at the next start.
 */
#include "core/profile/profile_stage.h"
#include "support/log_watch.h"

namespace game {
namespace {

enum class Copy { Missing, Older, Same, Newer, Damaged };
enum class Answer { Prompt, Late, Failed };
// Fresh logs in after the launch; the two middle values are already logged in and differ in
// whether the choice between copies was made earlier.
enum class Login { None, ChosenBefore, NeverChosen, Fresh };
/// Which profile is played in the end. `Own` is the local copy, or the new profile that stands in for it.
enum class Outcome { Own, Cloud, Asked };

constexpr int kLocalCoins = 11, kCloudCoins = 22;
constexpr const char* kDamage = "<profile><coins>";

struct Row {
  Login login;
  Copy local;  ///< `Same` for a usable one; the cloud copy is older or newer than that.
  Copy cloud;
  Answer answer;

  bool HasLocal() const { return local == Copy::Same; }
  bool HasCloud() const { return cloud != Copy::Missing && cloud != Copy::Damaged; }
  // A missing cloud copy counts as known, since the server has answered that there is none. A
  // damaged one doesn't, so it must not be overwritten.
  bool CloudIsKnown() const { return login != Login::None && answer != Answer::Failed && cloud != Copy::Damaged; }

  // The checks go from general to special. A prompt answer can decide before play starts: at equal
  // age the cloud copy is taken, and an older one loses to a usable local copy. After a late
  // answer the game is already running on its own profile, so a newer cloud copy, or one beside a
  // brand-new profile, leads to a question instead of a switch.
  Outcome Expected() const {
    if (!CloudIsKnown() || !HasCloud()) return Outcome::Own;
    if (login != Login::ChosenBefore) return Outcome::Asked;
    if (answer == Answer::Prompt) return HasLocal() && cloud == Copy::Older ? Outcome::Own : Outcome::Cloud;
    return HasLocal() && cloud != Copy::Newer ? Outcome::Own : Outcome::Asked;
  }
};

void LayOut(const Row& row) {
  if (row.HasLocal()) SaveRecord(XmlSaver::LocalFile(), ProfileStage::Played(10, kLocalCoins));
  if (row.local == Copy::Damaged) WriteFile(XmlSaver::LocalFile(), kDamage);

  // The comparisons count as 0 or 1: a newer copy gets day 11, an older one day 9, and an equal
  // one day 10 like the local copy.
  const int day = 10 + (row.cloud == Copy::Newer) - (row.cloud == Copy::Older);
  if (row.HasCloud()) WriteFile(ProfileStage::CloudFile(), ToXml(ProfileStage::Played(day, kCloudCoins), "profile"));
  if (row.cloud == Copy::Damaged) WriteFile(ProfileStage::CloudFile(), kDamage);

  if (row.login == Login::ChosenBefore || row.login == Login::NeverChosen) ProfileStage::RememberLogIn();
  if (row.login == Login::ChosenBefore) Preferences::SetInt("saveDialogue", 1);
  // A late answer takes 4 seconds. Each answer is delivered twice, so a handler that acts on both
  // would show up as a second dialogue.
  ObjectStorage::Get().conduct = {
      .fails = row.answer == Answer::Failed, .delay = row.answer == Answer::Late ? 4.f : 0.f, .answersTwice = true};
}

using Setting = std::tuple<Login, Copy, Copy, Answer>;
class CopyChoice : public testing::TestWithParam<Setting> {};

TEST_P(CopyChoice, NoCopyIsLostUnseen) {
  const Row row = std::make_from_tuple<Row>(GetParam());
  ProfileStage stage;
  LayOut(row);
  // Read after LayOut and before the launch, to be compared byte for byte with the file after the
  // saves.
  const std::optional<std::string> cloudBefore = ReadFile(ProfileStage::CloudFile());
  // The pointer serves both as the counter and as the object to which the connection is tied.
  const auto dialogues = std::make_shared<int>();
  XmlLoader::choiceNeeded->Connect(dialogues, [&] { ++*dialogues; });

  stage.Launch();
  if (row.login == Login::Fresh) {
    FacebookConnection::Instance()->FacebookLogin();
    // Shorter than the 4 seconds of a late answer, so the save below still comes before it.
    stage.Wait(2.5f);
  }
  // The game saves while a late answer is still on its way, and again after it.
  stage.Save();
  if (row.answer == Answer::Late) EXPECT_EQ(ReadFile(ProfileStage::CloudFile()), cloudBefore);
  stage.Wait(9);
  stage.Save();

  EXPECT_EQ(*dialogues, row.Expected() == Outcome::Asked ? 1 : 0);
  // A damaged local file is no use either, so play starts with a new profile at 0 coins.
  const int ownCoins = row.HasLocal() ? kLocalCoins : 0;
  if (row.Expected() == Outcome::Asked) {
    ASSERT_TRUE(XmlLoader::Instance()->IsAskingPlayer());
    EXPECT_FALSE(XmlLoader::Instance()->FinishedLoading());
    EXPECT_EQ(XmlLoader::localProfile->Coins.Amount, ownCoins);
    EXPECT_EQ(XmlLoader::cloudProfile->Coins.Amount, kCloudCoins);
    // While the player hasn't chosen, the saves above must leave the cloud file alone, and the
    // local file keeps its coins.
    EXPECT_EQ(ReadFile(ProfileStage::CloudFile()), cloudBefore);
    if (row.HasLocal()) EXPECT_EQ(ProfileStage::LocalCopy().Coins.Amount, kLocalCoins);
  } else {
    const int coins = row.Expected() == Outcome::Cloud ? kCloudCoins : ownCoins;
    ASSERT_TRUE(XmlLoader::IsReady());
    EXPECT_EQ(GameResources::Instance()->Coins(), coins);
    EXPECT_EQ(ProfileStage::LocalCopy().Coins.Amount, coins);
    if (row.CloudIsKnown()) {
      EXPECT_EQ(ProfileStage::CloudCopy().Coins.Amount, coins);
      // The date shows that the file was written by the save; equal coins alone could be left from
      // the layout. The first ten characters leave out the time of day.
      EXPECT_EQ(ProfileStage::CloudCopy().LastPlayed.substr(0, 10), "06/20/2024");
    } else {
      // With no login, no answer or an unreadable cloud copy, nothing may be uploaded over what is
      // there.
      EXPECT_EQ(ReadFile(ProfileStage::CloudFile()), cloudBefore);
    }
  }

  // A fresh login that finds no cloud copy has nothing to choose from, so the upload settles the
  // matter and the dialogue is marked as done.
  const bool firstUpload = row.login == Login::Fresh && row.CloudIsKnown() && !row.HasCloud();
  EXPECT_EQ(Preferences::GetInt("saveDialogue"), row.login == Login::ChosenBefore || firstUpload ? 1 : 0);
  EXPECT_THAT(ListFiles(ProfileStage::Bucket()), testing::Each("ann@example.com.xml"));
  // The unreadable file is set aside under another name before a new profile takes its place, so
  // its content isn't lost.
  if (row.local == Copy::Damaged) EXPECT_EQ(ReadFile(XmlSaver::LocalFile().WithSuffix(".damaged")), kDamage);
  if (row.answer == Answer::Failed) EXPECT_FALSE(support::Logged("Server load")) << "a fetch with no answer just stops";
}

std::string RowName(const testing::TestParamInfo<Setting>& info) {
  // The arrays are indexed by the enum values, so their order must follow the declarations above.
  // GoogleTest needs names that are unique and made of letters, digits and underscores.
  constexpr const char* kLogins[] = {"LoggedOut", "ChosenBefore", "NeverChosen", "FreshLogin"};
  constexpr const char* kCopies[] = {"Missing", "Older", "Same", "Newer", "Damaged"};
  constexpr const char* kAnswers[] = {"Prompt", "Late", "Failed"};
  const auto [login, local, cloud, answer] = info.param;
  return fmt::format("{}_Local{}_Cloud{}_{}", kLogins[int(login)], kCopies[int(local)], kCopies[int(cloud)],
                     kAnswers[int(answer)]);
}

// That makes 4 x 3 x 5 x 3 = 180 rows. The local copy takes three values, as older and newer are
// measured against it.
INSTANTIATE_TEST_SUITE_P(
    Every, CopyChoice,
    testing::Combine(testing::Values(Login::None, Login::ChosenBefore, Login::NeverChosen, Login::Fresh),
                     testing::Values(Copy::Missing, Copy::Same, Copy::Damaged),
                     testing::Values(Copy::Missing, Copy::Older, Copy::Same, Copy::Newer, Copy::Damaged),
                     testing::Values(Answer::Prompt, Answer::Late, Answer::Failed)),
    RowName);

TEST(SaveDialogue, TheChosenCopyReplacesTheOther) {
  for (const bool takeCloud : {true, false}) {
    ProfileStage stage;
    LayOut({Login::Fresh, Copy::Same, Copy::Older, Answer::Prompt});
    stage.Launch();
    FacebookConnection::Instance()->FacebookLogin();
    stage.Wait(1);
    // No profile is in play while the question is open, yet the coin added next isn't lost: it
    // goes to the local copy.
    ASSERT_FALSE(XmlLoader::profile);
    GameResources::Instance()->AddCoins(1);

    bool replaced = false, reloaded = false;
    // The instance is needed for connecting, so this follows the launch, and it precedes the
    // choice that raises the events.
    XmlLoader::profileReplaced->Connect(XmlLoader::Instance(), [&] { replaced = true; });
    XmlLoader::cloudCopyChosen->Connect(XmlLoader::Instance(), [&] { reloaded = true; });
    takeCloud ? XmlLoader::Instance()->SelectCloudSave() : XmlLoader::Instance()->SelectLocalSave();
    stage.Save();

    // The local copy has 11 + 1 = 12 coins, the cloud copy 22. After the save both files must hold
    // the chosen amount.
    const int coins = takeCloud ? kCloudCoins : kLocalCoins + 1;
    EXPECT_EQ(ProfileStage::LocalCopy().Coins.Amount, coins);
    EXPECT_EQ(ProfileStage::CloudCopy().Coins.Amount, coins);
    EXPECT_EQ(replaced, takeCloud);
    EXPECT_EQ(reloaded, takeCloud);
    EXPECT_EQ(Preferences::GetInt("saveDialogue"), 1);
  }
}

TEST(SaveDialogue, ComesOnceTheCloudIsBack) {
  ProfileStage stage;
  LayOut({Login::ChosenBefore, Copy::Same, Copy::Newer, Answer::Failed});
  stage.Launch();
  stage.Save();
  // The default conduct answers again, so the next save learns of the newer cloud copy and asks
  // instead of overwriting it.
  ObjectStorage::Get().conduct = {};
  stage.Save();
  EXPECT_TRUE(XmlLoader::Instance()->IsAskingPlayer());
}

TEST(SaveDialogue, ComesAtTheNextStartWhenANewProfileWasPlayedOffline) {
  ProfileStage stage;
  // The launch puts a new profile in place of the damaged file, and the save makes it a usable
  // local copy. At the next start it meets the older cloud copy, and taking either one unasked
  // would lose the other.
  LayOut({Login::ChosenBefore, Copy::Damaged, Copy::Older, Answer::Failed});
  stage.Launch();
  stage.Save();
  stage.Restart();
  stage.Launch();
  EXPECT_TRUE(XmlLoader::Instance()->IsAskingPlayer());
}

}  // namespace
}  // namespace game

/*
 * Checks how a player's profile is written, stored on the device, copied to the cloud and tied to
 * a log-in. Most tests follow one path: a ProfileStage lays out files and a remembered log-in,
 * Launch starts the managers, the test acts through their instances, and LocalCopy or CloudCopy
 * reads the result back from disk. What the managers must find at their start has to be written
 * before Launch. The profile, the services and their `conduct` are shared state, so a delay or
 * failure is set just before the call it should affect.
 */
#include "core/profile/profile_stage.h"
#include "core/profile/profile_texts.h"
#include "engine/services/local/local_analytics.h"
#include "engine/text/world_text.h"

namespace game {
namespace {

using support::Logged;
using support::TimesLogged;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Strips line breaks and pairs of spaces, which is enough for indentation in steps of two. Single
// spaces stay, so the one inside a date survives, but a value with two spaces in a row would lose
// them.
std::string OneLine(const std::string& xml) { return ReplaceAll(ReplaceAll(xml, "\n", ""), "  ", ""); }

// Copies in the cloud rely on every name and on their order.
TEST(Profile, ANewOneAsXml) {
  // The stage is needed for its clock alone, which stands at noon on 20 June 2024; no managers are
  // loaded. A new profile then holds just two times, that moment and one day before it, which
  // become NOW and PAST below.
  const ProfileStage stage;
  const Profile profile = *XmlSaver::CreateEmptyProfile("empty");
  const std::string xml = ToXml(profile, "profile");
  EXPECT_EQ(
      ReplaceAll(ReplaceAll(OneLine(xml), "06/20/2024 12:00:00", "NOW"), "06/19/2024 12:00:00", "PAST"),
      R"(<?xml version="1.0" encoding="utf-8"?><profile><achievement><completedMgWithoutReset>0)"
      "</completedMgWithoutReset><finishedInLessThanMinute>0</finishedInLessThanMinute><completedNonSkipDays>0"
      "</completedNonSkipDays></achievement><email>empty</email><termsaccepted>false</termsaccepted><fbsigned>false"
      "</fbsigned><fbliked>false</fbliked><igliked>false</igliked><igreward>false</igreward><lastplayed>NOW"
      "</lastplayed><energy><current>100</current><range>100</range><energyEndTime>PAST</energyEndTime><lastCounted>"
      "NOW</lastCounted><remainingToNext>0</remainingToNext></energy><skip><amount>1</amount></skip><hint><amount>5"
      "</amount></hint><coins><amount>0</amount></coins><stars>0</stars><level>1</level><musicVolume>1</musicVolume>"
      "<effectsVolume>1</effectsVolume><videowatched>false</videowatched><shopActions><endTime>PAST</endTime>"
      "<currentAction>0</currentAction><actionStartTime>PAST</actionStartTime></shopActions><dayaward><lastclaimed>NOW"
      "</lastclaimed><streak>0</streak></dayaward><eventinfo><active>false</active><completedLevels>0"
      "</completedLevels><endTime>PAST</endTime><rewardOption>0</rewardOption></eventinfo><dayssys>"
      "<isDialogueSkipped>false</isDialogueSkipped><daysFinishedDialogueWithoutSkip>0"
      "</daysFinishedDialogueWithoutSkip><currentday>-1</currentday><currentTask>-1</currentTask><cutscenefinished>"
      "false</cutscenefinished><tasks><task><id>0</id><DayId>0</DayId><TaskState>locked</TaskState><cutsceneWatched>"
      "false</cutsceneWatched><timeAchievementFinished>false</timeAchievementFinished></task></tasks></dayssys>"
      "<camerapos>false;0;0;0;0</camerapos><buildingsys><buildingdata><buildingid>-1</buildingid><choiceid>-1"
      "</choiceid><isEditable>false</isEditable></buildingdata></buildingsys><collectiblesdata><collectibledata><name>"
      "empty</name><count>0</count><claimed>false</claimed></collectibledata></collectiblesdata><achievementsdata>"
      "<achievementdata><name>empty</name><state>LOCKED</state><count>0</count></achievementdata></achievementsdata>"
      "<characters><character><name>empty</name><active>false</active><position>0:0:0:0:0:0:0</position>"
      "<animationClip>1389</animationClip></character></characters><map><objectsList><name>empty</name><activestate>"
      "false</activestate><particlesplay>false</particlesplay><animationClip>empty</animationClip><spriteAlpha>-1"
      "</spriteAlpha><collider2DEnabled>-1</collider2DEnabled></objectsList><itemsList><name>empty</name><character>"
      "empty</character><boneName>empty</boneName><positionOffset>0:0:0</positionOffset><rotationOffset>0:0:0"
      "</rotationOffset><scaleOffset>0:0:0</scaleOffset></itemsList><mapeventstotrigger>empty</mapeventstotrigger>"
      "</map><tutorial><tutorialsList><tutorialName>empty</tutorialName><finished>0</finished></tutorialsList>"
      "</tutorial><standaloneDifficulty>0</standaloneDifficulty></profile>");
  // Sends the profile through both formats, XML to binary and back. The comparison uses the text
  // before OneLine, so the indentation and the real dates must come back as well.
  EXPECT_EQ(ToXml(FromBinary<Profile>(ToBinary(FromXml<Profile>(xml, "profile"))), "profile"), xml);
}

TEST(Profile, TheFirstCharacterTakesThePlaceholdersRow) {
  // The list starts with the row that stands for "no characters yet". Ann replaces it, Bo is
  // appended, and the second Ann overwrites the first by name. That leaves two rows; keeping the
  // placeholder or appending Ann again would give three.
  records::Characters saved{{{.Name = "empty"}}};
  saved.Put({.Name = "Ann"});
  saved.Put({.Name = "Bo"});
  saved.Put({.Name = "Ann", .Active = true});
  ASSERT_EQ(Count(saved.CharactersList), 2);
  EXPECT_TRUE(saved.CharactersList[0].Active);
  EXPECT_EQ(saved.CharactersList[1].Name, "Bo");
}

TEST(Profile, PositionsAreReadBackAndPlaceholdersAreNot) {
  using namespace records;  // NOLINT(google-build-using-namespace)
  EXPECT_EQ(PoseText(ParsePose("1.5,0,-2,0,1,0,0").value()), "1.5,0,-2,0,1,0,0");
  // The first three numbers are the position and the other four the rotation from x on, so the
  // fifth number is y.
  EXPECT_EQ(ParsePose("1.5,0,-2,0,1,0,0")->rotation.y, 1);
  EXPECT_EQ(OffsetText(ParseOffset("0.25:270:-1").value()), "0.25:270:-1");
  // Angles are brought into the range above -180 and up to 180: 270 - 360 = -90, and -540 + 720 =
  // 180. A half turn comes out as 180, not -180.
  EXPECT_EQ(ParseAngles("270:180:-540").value(), engine::Vec3(-90, 180, 180));
  EXPECT_EQ(ParseAngles("-90:450:0").value(), engine::Vec3(-90, 90, 0));
  EXPECT_FALSE(ParseAngles("0:0"));
  // The flag is read with a capital letter too, but written in small letters.
  EXPECT_EQ(CameraText(ParseCamera("True;1;2;3;4.5").value()), "true;1;2;3;4.5");
  // A pose is separated by commas. The colons of a new profile's placeholder position make it fail
  // to parse, which is how "nothing saved" is told from a real pose at the origin.
  EXPECT_FALSE(ParsePose("0:0:0:0:0:0:0"));
  EXPECT_FALSE(ParseOffset("1:x:3"));
  EXPECT_FALSE(ParseCamera(kNoSavedCamera));
}

TEST(Saving, IsRefusedUntilTheChoiceAndStaysOnTheDeviceWhileLoggedOut) {
  ProfileStage stage;
  // A logged-out profile has the address "empty", so this file is what a careless lookup by
  // address would fetch. Its 500 coins must not reach the game.
  WriteFile(ProfileStage::Bucket() / "empty.xml", ToXml(ProfileStage::Played(19, 500), "profile"));
  ObjectStorage::Get().conduct.delay = 1;
  stage.Load("managers");
  // The managers have not settled on a profile yet, so neither this save nor the one before
  // quitting may write a file. The wallet can be read already and shows the five hints of a new
  // profile.
  stage.Save();
  EXPECT_EQ(GameResources::Instance()->Hint(), 5);
  XmlSaver::SaveBeforeQuit();
  EXPECT_FALSE(FileExists(XmlSaver::LocalFile()));

  stage.Wait(1);
  // Changing the wallet touches memory only; the file appears with the explicit save. The negative
  // amount is stored as given, without a lower limit.
  GameResources::Instance()->SetCoins(-4);
  stage.Step(10);
  EXPECT_FALSE(FileExists(XmlSaver::LocalFile()));
  stage.Save();
  EXPECT_EQ(ProfileStage::LocalCopy().Coins.Amount, -4);
  EXPECT_FALSE(XmlLoader::cloudProfile);
  EXPECT_FALSE(FileExists(Path::Data() / "empty.xml"));

  GameResources::Instance()->SetLevel(3);
  // No frame is stepped between this call and the restart, so the save has to be finished when the
  // call returns. Level 3 after the launch proves it.
  XmlSaver::SaveBeforeQuit();
  stage.Restart();
  stage.Launch();
  EXPECT_EQ(GameResources::Instance()->Level(), 3);
}

// A save replaces the file whole, so that a crash leaves the old profile or the new one, and no tail of the old.
TEST(Saving, AShorterProfileLeavesNothingOfTheLongerOneBefore) {
  ProfileStage stage;
  Profile longer = ProfileStage::Played(10, 50);
  // Forty entries of 27 characters add over a thousand bytes to the old file, so a save that wrote
  // over it in place would leave a visible tail.
  longer.Map.mapEventsToTrigger.assign(40, "the_lantern_festival_begins");
  SaveRecord(XmlSaver::LocalFile(), longer);
  stage.Launch();
  XmlLoader::profile->Map.mapEventsToTrigger = {"empty"};
  stage.Save();
  // Compares the raw bytes, because a reader could stop at the end of the profile and miss
  // leftovers behind it.
  EXPECT_EQ(ReadFile(XmlSaver::LocalFile()).value_or(""), ToBinary(*XmlLoader::profile));
  EXPECT_EQ(ProfileStage::LocalCopy().Map.mapEventsToTrigger, std::vector<std::string>{"empty"});
}

TEST(Saving, SavesDuringAnUploadBecomeOneAfterItEvenIfItFails) {
  ProfileStage stage;
  ProfileStage::RememberLogIn();
  stage.Launch();
  // The upload started by the next save takes a second, fails, and reports its failure twice. It
  // keeps this conduct after the reset two lines on, so the later upload succeeds.
  ObjectStorage::Get().conduct = {.fails = true, .delay = 1, .answersTwice = true};
  stage.Save();
  ObjectStorage::Get().conduct = {};
  for (int coins : {1, 2, 3}) {
    GameResources::Instance()->SetCoins(coins);
    stage.Save();
  }
  // Saves asked for during an upload wait as a whole, the local file included: it still holds the
  // 0 coins of the first save.
  EXPECT_EQ(ProfileStage::LocalCopy().Coins.Amount, 0);

  stage.Wait(1);
  // One failure is logged although two answers came, and one completed upload stands for the three
  // waiting saves. It carries the state at its start, so the cloud gets 3 coins, never 1 or 2.
  EXPECT_EQ(TimesLogged("Server save failed: "), 1);
  EXPECT_EQ(TimesLogged("Server save completed"), 1);
  EXPECT_EQ(ProfileStage::CloudCopy().Coins.Amount, 3);
}

TEST(Saving, ANewGameKeepsTheLogInsKey) {
  ProfileStage stage;
  // The local profile names another address than the remembered log-in. The key must come from the
  // log-in, even after CreateLocalSave has replaced this profile with a new one.
  SaveRecord(XmlSaver::LocalFile(), ProfileStage::Played(10, 50));
  ProfileStage::RememberLogIn();
  stage.Launch();
  XmlLoader::Instance()->CreateLocalSave();
  Preferences::SetInt("saveDialogue", 1);
  stage.Save();

  stage.Restart();
  stage.Launch();
  stage.Save();
  EXPECT_EQ(GameResources::Instance()->Coins(), 0);
  // One file means that neither the old profile's address nor the placeholder "empty" was used as
  // a key. The 0 coins above show that the old 50 did not return.
  EXPECT_THAT(ListFiles(ProfileStage::Bucket()), ElementsAre("ann@example.com.xml"));
}

TEST(Saving, TheGameStartsWithoutTheSocialNetwork) {
  ProfileStage stage;
  // Set before the launch, since the connection is initialized while the managers start. The
  // loader must become ready all the same.
  Social::Get().conduct.fails = true;
  stage.Launch();
  stage.Wait(5);
  EXPECT_TRUE(Logged("Couldn't initialize"));
  EXPECT_TRUE(XmlLoader::IsReady());
}

TEST(LogIn, LinksTheProfileToAnAddressThatCannotLeaveTheDataFolder) {
  ProfileStage stage;
  Settings::Set("social.email", "../ann@example.com");
  stage.Launch();
  // The log-in's answer arrives twice; the single sign_up event below shows that it is acted on
  // once.
  Social::Get().conduct.answersTwice = true;
  FacebookConnection::Instance()->FacebookLogin();
  stage.Wait(3);

  EXPECT_TRUE(ProfileStage::LocalCopy().FbSigned);
  EXPECT_EQ(ProfileStage::LocalCopy().Email, "../ann@example.com");
  // The address stays whole as the key, dots and slash included. Joined to a folder as a plain
  // path, it would climb one level up, which the next check rules out.
  EXPECT_THAT(ListFiles(ProfileStage::Bucket()), ElementsAre("../ann@example.com.xml"));
  EXPECT_FALSE(std::filesystem::exists(stage.folder.path / "ann@example.com.xml"));
  EXPECT_THAT(LocalAnalytics::Events(), ElementsAre("sign_up"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(LogIn, ChangesNothingWhenCancelledOrWithoutAnAddress) {
  ProfileStage stage;
  stage.Launch();
  Social::Get().conduct.fails = true;
  FacebookConnection::Instance()->FacebookLogin();
  stage.Wait(1);
  EXPECT_TRUE(Logged("User cancelled login"));

  // With the default conduct back, this log-in is no longer cancelled, so the outcome depends on
  // the address alone.
  Social::Get().conduct = {};
  Settings::Set("social.email", "");
  FacebookConnection::Instance()->FacebookLogin();
  stage.Wait(3);
  stage.Save();
  EXPECT_FALSE(ProfileStage::LocalCopy().FbSigned);
  // "empty" is the address a new profile starts with. It marks a profile without a key, so the
  // save stays local and the bucket gets no file.
  EXPECT_EQ(ProfileStage::LocalCopy().Email, "empty");
  EXPECT_THAT(ListFiles(ProfileStage::Bucket()), IsEmpty());
}

TEST(LogIn, FriendsAreListedAndSharesArePosted) {
  ProfileStage stage;
  Settings::Read(R"(social: {friends: [Bo, 'C"y']})", "the test");
  ProfileStage::RememberLogIn();
  stage.Launch();
  const Ref<FacebookConnection> social = FacebookConnection::Instance();
  const Ref<WorldText> board = social->Owner().Add<WorldText>();
  // FriendsText refers to the object that carries the text, not to the WorldText itself. The names
  // are written one after another without a separator, and the quote in the second must come
  // through unchanged.
  social->FriendsText = &board->Owner();
  social->GetFriendsPlayingThisGame();
  FacebookConnection::FacebookShare();
  stage.Step();
  EXPECT_EQ(board->text, "BoC\"y");
  EXPECT_THAT(ReadFile(LocalSocial::Journal()).value_or(""), testing::StartsWith("share\t"));
}

TEST(Wallet, OnlyCoinsHintsAndSkipsRefreshTheCounters) {
  ProfileStage stage;
  stage.Launch();
  const Ref<GameResources> wallet = GameResources::Instance();
  int refreshes = 0;
  GameResources::countersChanged->Connect(wallet, [&] { ++refreshes; });
  wallet->AddHints(-1);
  wallet->AddSkips(2);
  wallet->AddCoins(3);
  wallet->SetStars(9);
  wallet->SetLevel(2);
  // Five calls, three refreshes: stars and levels change the profile without a signal. The amounts
  // below start from a new profile's 5 hints, 1 skip, 0 coins and 0 stars.
  EXPECT_EQ(refreshes, 3);
  const Profile& profile = *XmlLoader::profile;
  EXPECT_THAT((std::array{profile.Hint.Amount, profile.Skip.Amount, profile.Coins.Amount, profile.Stars}),
              ElementsAre(4, 3, 3, 9));
}

TEST(Managers, ASecondSetLeavesThePlayedProfileAlone) {
  ProfileStage stage;
  stage.Launch();
  const Ref<XmlLoader> loader = XmlLoader::Instance();
  GameResources::Instance()->SetCoins(8);
  // Copies the whole managers object; the next two lines add further connections to the original.
  // That makes three FacebookConnections, of which one may remain, and the copied loader must not
  // load over the 8 coins.
  Instantiate(Ref<Object>(&loader->Owner()));
  loader->Owner().Add<AwsConnection>();
  loader->Owner().Add<FacebookConnection>();
  stage.Wait(3);
  EXPECT_EQ(XmlLoader::Instance(), loader);
  EXPECT_EQ(XmlLoader::profile->Coins.Amount, 8);
  EXPECT_EQ(Count(FindAll<FacebookConnection>()), 1);
  EXPECT_TRUE(Logged("FacebookConnection Instance already exists!"));
}

TEST(PageRewards, ArePaidAndSavedEachTime) {
  ProfileStage stage;
  stage.Launch();
  const Ref<FacebookConnection> pages = FacebookConnection::Instance();
  pages->rewardAmountIg = 7;
  // The first like does not block the second payment: 100 + 100 + 7 = 207. The test never calls
  // Save, so the checks must have saved by themselves.
  pages->CheckFbLike();
  pages->CheckFbLike();
  pages->CheckInstagramFollow();
  stage.Step(2);
  const Profile saved = ProfileStage::LocalCopy();
  EXPECT_EQ(saved.Coins.Amount, 207);
  EXPECT_TRUE(saved.FbLiked && saved.IgLiked);
}

TEST(CloudTools, ReportInTheStatusText) {
  ProfileStage stage;
  ProfileStage::RememberLogIn();
  stage.Launch();
  stage.Save();
  const Ref<AwsConnection> cloud = AwsConnection::Instance();
  // Each operation leaves its answer in the component's `text`, which is read one frame after the
  // call. The save above gives the operations a file to list and delete.
  const auto report = [&](void (AwsConnection::*operation)()) {
    (*cloud.*operation)();
    stage.Step();
    return cloud->text;
  };

  EXPECT_THAT(report(&AwsConnection::GetBucketList), HasSubstr("bucket = saves, created date = "));
  EXPECT_EQ(report(&AwsConnection::GetObjects),
            "Fetching all the Objects from saves\nGot Response \nPrinting now \nann@example.com.xml\n");
  EXPECT_THAT(report(&AwsConnection::DeleteObject), testing::EndsWith("deleted objects \nann@example.com.xml"));
  EXPECT_FALSE(FileExists(ProfileStage::CloudFile()));
  ObjectStorage::Get().conduct.fails = true;
  EXPECT_THAT(report(&AwsConnection::GetObjects), HasSubstr("\nGot Exception \n"));
}

TEST(CloudTools, ThePostPolicyIsEscapedJson) {
  const ProfileStage stage;
  // The bucket is trimmed, the expiry is the stage's clock plus one day, and the key is cut after
  // its last slash, so `a"}/b/c.xml` allows uploads under `a"}/b/`. The quote must be escaped, or
  // it would end the JSON string early. A key without a slash gives an empty prefix.
  EXPECT_EQ(AwsConnection::GetPostPolicy(" saves ", "a\"}/b/c.xml", "text/xml"),
            R"({"expiration": "2024-06-21T12:00:00Z","conditions": [{"bucket": "saves"},)"
            R"(["starts-with", "$key", "a\"}/b/"],{"acl": "private"},["eq", "$Content-Type", "text/xml"]]})");
  EXPECT_THAT(AwsConnection::GetPostPolicy("saves", "c.xml", "text/xml"), HasSubstr(R"("$key", ""])"));
  // Each row spoils one argument and leaves the other two usable: the bucket, then the key twice
  // (a leading slash, a lone space), then the type.
  for (const auto& [bucket, key, type] :
       {std::array{"", "k", "t"}, {"b", "/k", "t"}, {"b", " ", "t"}, {"b", "k", ""}}) {
    EXPECT_THROW(AwsConnection::GetPostPolicy(bucket, key, type), std::invalid_argument);
  }
}

}  // namespace
}  // namespace game

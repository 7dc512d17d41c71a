/*
 * Writes the profile that XmlLoader holds to the device and, for a logged-in player, sends an XML
 * copy to the cloud. Save only starts a routine; once no upload is in flight and the profile is
 * ready, that routine stamps the time, writes the local record and then turns to the cloud.
 * SaveBeforeQuit does the stamp and the local write at once. CreateEmptyProfile builds the
 * starting values of a new profile and hands it back without storing or saving it.
 */
#include "core/profile/xml_saver.h"

#include "core/profile/aws_connection.h"
#include "core/profile/facebook_connection.h"
#include "core/profile/profile_texts.h"
#include "core/profile/xml_loader.h"
#include "engine/storage/records.h"
#include "meta/energy/energy_system.h"

namespace game {

DESCRIBE(XmlSaver, Component, ACTIONS(Save, SaveLocal, DeleteLocalSave, ChangeTime, CreateProfile),
         ACTION_AS("SerializeObject",
                   [](Self&, const std::string& fileName) { Self::SerializeObject(fileName, *XmlLoader::profile); }));

namespace {

using records::kEmpty;

// Assigns the lists instead of appending to them, so each one named here ends up with exactly one
// row, whatever it held before.
void AddPlaceholderRows(Profile& profile) {
  profile.DaysSys.Tasks.Task = {records::Task()};
  profile.BuildingSys.BuildingDataList = {{.BuildingId = -1, .ChoiceId = -1}};
  profile.Collectiblesdata.CollectibleDataList = {{.Name = kEmpty}};
  profile.AchievementsData.AchievementDataList = {{.Name = kEmpty, .State = "LOCKED"}};
  profile.Characters.CharactersList = {
      {.Name = kEmpty, .Position = "0:0:0:0:0:0:0", .AnimationStates = {records::Character::kNoAnimationStates}}};
  profile.Map.mapEventsToTrigger = {kEmpty};
  profile.Map.ObjectsList = {{.Name = kEmpty}};
  profile.Map.ItemsList = {records::MapItem::NotHeld(kEmpty)};
  profile.Tutorial.TutorialsList = {{.tutorialName = kEmpty}};
}

}  // namespace

void XmlSaver::OnCreate() { ClaimInstance(SecondCopy::DestroyObject); }

std::shared_ptr<Profile> XmlSaver::CreateEmptyProfile(const std::string& email) {
  LogInfo("TQ: Creating empty profile");
  const std::string now = DateTime::Now().ToText();
  // End times set a day back have already passed when the profile is made, so no span of energy,
  // shop or event is running in it.
  const std::string yesterday = DateTime::Now().AddDays(-1).ToText();
  const auto energySystem = EnergySystem::Instance();
  // Current and maximum energy both take this number: with no energy system and startingEnergy
  // still at 100, the profile starts at 100 of 100.
  const int energy = energySystem ? energySystem->maxEnergyAmount : *startingEnergy;

  auto profile = std::make_shared<Profile>(Profile{
      .Email = email,
      .LastPlayed = now,
      .Energy = {.Current = energy, .Max = energy, .EnergyEndTime = yesterday, .LastCounted = now},
      .Skip = {1},
      .Hint = {5},
      .Level = 1,
      .MusicVolume = 1,
      .EffectsVolume = 1,
      .ShopActions = {.EndTime = yesterday, .ActionStartTime = yesterday},
      .DayAward = {.LastClaimed = now},
      .EventInfo = {.EndTime = yesterday},
      .DaysSys = {.CurrentDayId = -1, .CurrentTaskId = -1},
      .CameraPos = records::kNoSavedCamera,
  });
  AddPlaceholderRows(*profile);
  return profile;
}

void XmlSaver::Save() {
  const Ref<XmlSaver> saver = Instance();
  // A save that is still pending serves later calls too: the profile is read only when the routine
  // writes it, so changes made in the meantime go into the same write.
  if (saver && XmlLoader::IsReady() && !saver->pendingSave) {
    saver->pendingSave = saver->StartRoutine(saver->SaveWhenFree());
  }
}

Routine XmlSaver::SaveWhenFree() {
  // The save dialogue may take the profile away meanwhile.
  co_await Until([] { return !*isSaving && XmlLoader::IsReady(); });
  // The stamp comes first, so that the local record and the uploaded copy carry the same
  // LastPlayed.
  ChangeTime();
  SaveLocal();
  if (Social::Get().IsLoggedIn()) SaveToCloud();
}

void XmlSaver::SaveToCloud() {
  const Ref<XmlLoader> loader = XmlLoader::Instance();
  // Nothing is uploaded until the loader has settled the cloud's state. While that is in doubt the
  // fetch is tried again instead, and this save reaches the device only.
  if (loader->IsCloudSettled()) {
    LogInfo("SAVING CLOUD SAVE");
    // The XML file has to be written before the upload is asked for; an empty name means that the
    // write failed, and then nothing is posted.
    if (!SerializeObject(*AwsConnection::FileName, *XmlLoader::profile).empty()) Get<AwsConnection>()->PostObject();
  } else if (const auto social = FacebookConnection::Instance(); social && loader->IsCloudInDoubt()) {
    social->RetryCloudFetch();
  }
}

void XmlSaver::SaveBeforeQuit() {
  if (!XmlLoader::IsReady()) return;
  ChangeTime();
  SaveLocal();
}

// Without a profile the test stops before the record is touched, and the result is false.
bool XmlSaver::SaveLocal() { return XmlLoader::profile && SaveRecord(LocalFile(), *XmlLoader::profile); }

void XmlSaver::DeleteLocalSave() {
  if (FileExists(LocalFile())) {
    DeleteFile(LocalFile());
  } else {
    LogInfo("Save doesn't exist.");
  }
}

// Needs a profile to be there: SaveWhenFree and SaveBeforeQuit ask XmlLoader::IsReady before they
// call it.
void XmlSaver::ChangeTime() { XmlLoader::profile->LastPlayed = DateTime::Now().ToText(); }

std::string XmlSaver::SerializeObject(const std::string& fileName, const Profile& profile) {
  return WriteFile(Path::Data() / fileName, ToXml(profile, records::kProfileElement)) ? fileName : "";
}

}  // namespace game

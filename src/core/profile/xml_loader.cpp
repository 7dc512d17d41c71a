/*
 * Decides which profile is played and when saves may go to the cloud. LoadLocal and LoadServer
 * fill the two slots, then ChooseSave at start-up or CheckAfterLogin after a log-in picks one,
 * asks the player, or plays on in doubt. An answer that comes during doubt enters through
 * CloudAnswered. The Cloud state ties these paths together, and two preferences carry the outcome
 * to the next start.
 */
#include "core/profile/xml_loader.h"

#include "core/profile/aws_connection.h"
#include "core/profile/game_resources.h"
#include "core/profile/xml_saver.h"
#include "engine/services/social.h"
#include "engine/storage/preferences.h"
#include "engine/storage/records.h"

namespace game {

DESCRIBE(XmlLoader, Component,
         ACTIONS(Load, LoadLocal, CreateLocalSave, ChooseSave, FacebookLoggedIn, SelectCloudSave, SelectLocalSave,
                 LogResult));

namespace {

/// 1 once the player has chosen between the two copies; from then on the later one wins at start-up.
constexpr const char* kChoicePreference = "saveDialogue";
/// Present while the profile being played has never met the account's cloud copy. It is the later of the two only
/// because it has been saved since, so the next start must ask rather than compare.
constexpr const char* kUnmetPreference = "cloudCopyUnmet";

/// The current profile, also while the save dialogue has taken it away.
PerRun<std::weak_ptr<Profile>> lastCurrent;

bool HasChosen() { return Preferences::GetInt(kChoicePreference) == 1 && !Preferences::Has(kUnmetPreference); }

void RememberChoice() {
  Preferences::SetInt(kChoicePreference, 1);
  Preferences::Flush();
}

DateTime LastPlayed(const ProfileSlot& slot) { return DateTime::ParseOrEarliest(slot->LastPlayed); }

}  // namespace

void XmlLoader::OnCreate() { ClaimInstance(SecondCopy::DestroyObject); }

// Clearing the slot leaves lastCurrent alone, so a profile that is taken away for the dialogue and
// then put back raises no signal. Being weak, lastCurrent does not keep a profile alive.
void XmlLoader::SetProfile(std::shared_ptr<Profile> next) {
  profile.held = next;
  if (!next || next == (*lastCurrent).lock()) return;
  lastCurrent = next;
  profileReplaced->Emit();
}

bool XmlLoader::IsReady() { return Instance() && Instance()->finishedLoading && profile; }

// Finishing needs a current profile, because LogResult goes through the slot and throws on an
// empty one. Call SetProfile first.
void XmlLoader::SetFinishedLoading(bool finished) {
  if (finished) {
    LogResult();
    LogInfo("Finished Loading");
    // A profile can hold any address, so for a logged-in player only the log-in names the cloud copy.
    if (!Social::Get().IsLoggedIn()) AwsConnection::UseEmail(profile->Email);
  }
  finishedLoading = finished;
}

void XmlLoader::LoadLocal() {
  if (std::optional<Profile> stored = LoadRecord<Profile>(XmlSaver::LocalFile())) {
    LogInfo("TQ: Local data exist");
    localProfile.held = std::make_shared<Profile>(*std::move(stored));
    localTime = LastPlayed(localProfile);
    return;
  }
  LogInfo("TQ: Local data does not exist");
  localProfile.held = XmlSaver::CreateEmptyProfile(EMPTY);
  localTime.reset();
  SetProfile(localProfile.Shared());
}

// If the text cannot be read, the exception leaves before the assignment and the slot keeps what
// it held.
void XmlLoader::LoadServer(const std::string& xml) {
  cloudProfile.held =
      xml.empty() ? nullptr : std::make_shared<Profile>(FromXml<Profile>(xml, records::kProfileElement));
}

void XmlLoader::Load(const std::string& xml) {
  if (!xml.empty() && Social::Get().IsLoggedIn()) {
    LoadServer(xml);
  } else {
    LoadLocal();
  }
}

void XmlLoader::CreateLocalSave() {
  XmlSaver::DeleteLocalSave();
  LoadLocal();
}

void XmlLoader::ChooseSave() {
  const bool loggedIn = Social::Get().IsLoggedIn();
  const bool hasCloudCopy = loggedIn && cloudProfile;
  if (hasCloudCopy && !HasChosen()) return Offer();

  // A tie goes to the cloud: with both copies last played at 10:00, the cloud copy is taken.
  const bool cloudWins = hasCloudCopy && (!localTime || LastPlayed(cloudProfile) >= *localTime);
  if (hasCloudCopy || (loggedIn && cloudIsMissing)) {
    Settle();
  } else {
    Doubt();
  }
  SetProfile((cloudWins ? cloudProfile : localProfile).Shared());
  SetFinishedLoading(true);
  // The wallet was filled from the new profile as soon as that was made.
  if (const auto wallet = GameResources::Instance(); wallet && cloudWins && !localTime) wallet->LoadData();
}

void XmlLoader::ForgetCloudCopy() {
  if (IsAskingPlayer()) return;
  cloudProfile.held = nullptr;
  cloudIsMissing = false;
  isFreshLogin = true;
  // While an answer is awaited the state stays, so that the choice under way can still finish; any
  // other state falls back to doubt, which stops uploads.
  if (cloud != Cloud::Awaited) Doubt();
}

void XmlLoader::Doubt() {
  cloud = Cloud::InDoubt;
  // A profile with an earlier date and no fresh log-in gets no mark, since the next start can
  // still compare dates. A new profile, or one played under a fresh log-in, would look later
  // merely for having been saved.
  if (!Social::Get().IsLoggedIn() || (localTime && !isFreshLogin)) return;
  Preferences::SetInt(kUnmetPreference, 1);
  Preferences::Flush();
}

void XmlLoader::Settle() {
  cloud = Cloud::Settled;
  if (Preferences::Has(kUnmetPreference)) Preferences::Delete(kUnmetPreference);
  Preferences::Flush();
}

void XmlLoader::FacebookLoggedIn() {
  if (IsAskingPlayer()) return;
  loginCheck.Stop();
  loginCheck = StartRoutine(CheckAfterLogin());
}

Routine XmlLoader::CheckAfterLogin() {
  cloud = Cloud::Awaited;
  if (!cloudProfile) {
    AwsConnection::Instance()->GetObject();
    co_await EndOfFrame();
    co_await AwaitCloud([] { return cloudProfile && !*AwsConnection::gettingCloudSave; });
  }

  if (cloudProfile) {
    OfferInGame();
  } else if (cloudIsMissing) {
    KeepPlayedProfile();
  } else {
    // Doubt comes before the save, so the save may not be uploaded. If the answer arrives later,
    // CloudAnswered finds this state and takes the matter up again.
    Doubt();
    XmlSaver::Save();
  }
}

Routine XmlLoader::AwaitCloud(std::function<bool()> arrived) {
  for (float left = kCloudPatience; left > 0 && !arrived(); left -= Time::Delta()) co_await NextFrame();
}

// Outside doubt the answer is only noted: a waiting routine reads it for itself, and an open
// dialogue is left to the player.
void XmlLoader::CloudAnswered() {
  cloudIsMissing = !cloudProfile;
  if (IsCloudInDoubt()) SettleLate();
}

void XmlLoader::SettleLate() {
  // The player is in the middle of a game by now, which is never swapped unasked.
  const bool worthAsking =
      cloudProfile && (isFreshLogin || !HasChosen() || !localTime || LastPlayed(cloudProfile) > *localTime);
  // The comparison uses localTime, not the played profile's own date, which this run's saves move
  // on. If the local copy was from 10:00, the cloud copy from 11:00 and a save was made at 12:00,
  // the player is still asked.
  if (worthAsking) {
    OfferInGame();
  } else {
    KeepPlayedProfile();
  }
}

void XmlLoader::KeepPlayedProfile() {
  localProfile.held = profile.Shared();
  cloudProfile.held = profile.Shared();
  // Settling comes before the save, which may then be uploaded and become the cloud copy.
  Settle();
  XmlSaver::Save();
  if (isFreshLogin) RememberChoice();
}

void XmlLoader::OfferInGame() {
  localProfile.held = profile.Shared();
  // The signal goes out while the profile is still in place. The player's answer must come after
  // this method has returned, because the next two steps take the profile away.
  Offer();
  SetFinishedLoading(false);
  SetProfile(nullptr);
}

void XmlLoader::Offer() {
  cloud = Cloud::Offered;
  choiceNeeded->Emit();
}

void XmlLoader::SelectCloudSave() {
  if (!cloudProfile) return;
  TakeAnswer(cloudProfile, localProfile);
  cloudCopyChosen->Emit();
}

void XmlLoader::SelectLocalSave() {
  if (!localProfile) return;
  TakeAnswer(localProfile, cloudProfile);
  XmlSaver::Save();
}

// Afterwards both slots share one object, so later changes to the current profile show in both.
void XmlLoader::TakeAnswer(const ProfileSlot& chosen, ProfileSlot& other) {
  other.held = chosen.Shared();
  SetProfile(chosen.Shared());
  Settle();
  RememberChoice();
  SetFinishedLoading(true);
}

void XmlLoader::LogResult() {
  const auto word = [](bool value) { return value ? "True" : "False"; };
  const Profile& loaded = *profile;
  std::string characters;
  for (const records::Character& character : loaded.Characters.CharactersList) {
    characters += fmt::format("Character : {} position: {}\n", character.Name, character.Position);
  }
  LogInfo(
      "TQ : Loaded profile: \nEmail:{}\nEnergy: {} of {}\nStars: {}\nLevel: {}\nTerms accepted: {}\nFb signed: {}"
      "\nFb liked: {}\nLast played: {}\nLevel: {}\nCamera: {}\nCharacters:\n{}",
      loaded.Email, loaded.Energy.Current, loaded.Energy.Max, loaded.Stars, loaded.Level, word(loaded.TermsAccepted),
      word(loaded.FbSigned), word(loaded.FbLiked), loaded.LastPlayed, loaded.Level, loaded.CameraPos, characters);
}

}  // namespace game

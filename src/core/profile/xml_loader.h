#pragma once

#include "core/profile/profile_slot.h"
#include "engine/base/date.h"

namespace game {

/// Owns the current profile, and chooses it from the local and the cloud copy.
///
/// One rule guards the player's progress: nothing is uploaded until the cloud copy is *settled*, that is, until it is
/// known not to exist, or was read and then compared or offered to the player.
class XmlLoader : public Component, public Single<XmlLoader> {
 public:
  static constexpr const char* EMPTY = records::kEmpty;
  /// How long the game waits for the cloud copy before it plays on without, in scaled seconds.
  static constexpr float kCloudPatience = 2;

  /// What the whole game reads and changes. None before the choice, and while the player is asked after a log-in.
  static inline ProfileSlot profile;
  static inline ProfileSlot localProfile;
  static inline ProfileSlot cloudProfile;

  /// Another profile has become the current one. Not raised when the same one returns after the save dialogue.
  static inline PerRun<Signal<>> profileReplaced;
  /// The player must choose between `localProfile` and `cloudProfile`: the interface opens the save dialogue.
  static inline PerRun<Signal<>> choiceNeeded;
  /// The player has chosen the cloud copy: the game manager reloads the game from it.
  static inline PerRun<Signal<>> cloudCopyChosen;

  static void SetProfile(std::shared_ptr<Profile> next);
  /// There is a loader, it has finished, and there is a current profile.
  static bool IsReady();

  /// A profile has been chosen and the game may save.
  bool FinishedLoading() const { return finishedLoading; }
  void SetFinishedLoading(bool finished);

  /// Without a usable file, a new profile becomes the local and the current one.
  void LoadLocal();
  /// Takes the text of the cloud copy; an empty one stands for none. Throws DamagedRecord.
  static void LoadServer(const std::string& xml);
  void Load(const std::string& xml);
  /// Starts a new game.
  void CreateLocalSave();

  /// Waits until `arrived` holds, but no longer than kCloudPatience.
  static Routine AwaitCloud(std::function<bool()> arrived);
  /// The choice at start-up.
  void ChooseSave();
  /// The choice after a fresh log-in.
  void FacebookLoggedIn();
  /// The player's two answers in the save dialogue.
  void SelectCloudSave();
  void SelectLocalSave();
  bool IsAskingPlayer() const { return cloud == Cloud::Offered; }

  /// Whether a save may be uploaded.
  bool IsCloudSettled() const { return cloud == Cloud::Settled; }
  /// Whether the game plays on without knowing the cloud copy, so that another fetch is worth trying.
  bool IsCloudInDoubt() const { return cloud == Cloud::InDoubt; }
  /// Somebody has just logged in: what was known about the cloud copy no longer holds.
  void ForgetCloudCopy();
  /// A fetch has a definite answer: `cloudProfile` is the cloud copy, or there is no such copy.
  void CloudAnswered();

  static void LogResult();

 private:
  enum class Cloud { Awaited, InDoubt, Offered, Settled };

  void OnCreate() override;

  Routine CheckAfterLogin();
  void Doubt();
  void Settle();
  void SettleLate();
  void KeepPlayedProfile();
  void OfferInGame();
  void Offer();
  void TakeAnswer(const ProfileSlot& chosen, ProfileSlot& other);

  bool finishedLoading = false;
  Cloud cloud = Cloud::Awaited;
  bool cloudIsMissing = false;
  bool isFreshLogin = false;
  /// When the local copy had last been played before this run's saves restamped it. None for a profile that was just
  /// made, against which any cloud copy counts as newer.
  std::optional<DateTime> localTime;
  RoutineHandle loginCheck;
};

}  // namespace game

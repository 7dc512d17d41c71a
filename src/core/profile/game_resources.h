#pragma once

#include "core/profile/profile_slot.h"

namespace game {

/// The wallet. A setter writes through to the profile; it neither clamps nor saves.
class GameResources : public Component, public Single<GameResources> {
 public:
  /// The wallet has been filled from a profile: the energy system loads its state from the same.
  static inline PerRun<Signal<>> filled;
  /// The interface's counters need refreshing.
  static inline PerRun<Signal<>> countersChanged;

  // Setting one of these three raises countersChanged.
  int Coins() const { return coins; }
  void SetCoins(int amount);
  int Hint() const { return hint; }
  void SetHint(int amount);
  int Skip() const { return skip; }
  void SetSkip(int amount);

  /// A negative amount spends.
  void AddCoins(int amount);
  void AddHints(int amount);
  void AddSkips(int amount);

  int Stars() const { return stars; }
  void SetStars(int amount);
  int Level() const { return level; }
  void SetLevel(int reached);

  /// Fills the wallet from the profile, as soon as there is one.
  void LoadData() { StartRoutine(WaitForLoad()); }
  Routine WaitForLoad();

 private:
  void OnCreate() override;

  Profile& Mirrored();

  /// The profile from which the wallet was filled.
  std::shared_ptr<Profile> source = std::make_shared<Profile>();
  int coins = 0;
  int hint = 0;
  int skip = 0;
  int stars = 0;
  int level = 0;
};

}  // namespace game

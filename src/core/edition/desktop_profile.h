#pragma once

#include "core/edition/role.h"

namespace game {

enum class TutorialState { UNDECIDED, FULL, SPECIAL, DONTPLAY };
enum class Difficulty { casual, advanced, expert };

/// The part of the desktop player's profile that shared scenes read and write.
class DesktopProfile : public Role<DesktopProfile> {
 public:
  TutorialState tutorial = TutorialState::UNDECIDED;
  int tutorialStep = 0;
  int globalMissclicks = 0;
  /// The name of a Difficulty.
  std::string difficulty;
  /// How many of each kind have been found.
  std::map<std::string, int> collectibles;

  bool WantsTutorial() const { return tutorial == TutorialState::FULL || tutorial == TutorialState::SPECIAL; }

  /// Whether the profile played last has its file.
  virtual bool HasSaveFile() const = 0;
  /// Writes this under the name of the profile played last; nothing when there is no such name.
  virtual void SaveAsLastPlayed() = 0;
};

/// The part of the desktop options that shared scenes read.
class DesktopOptions : public Role<DesktopOptions> {
 public:
  bool isCustomCursor = false;
};

}  // namespace game

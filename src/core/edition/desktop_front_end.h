// What shared scenes ask of the desktop edition's interface. On mobile there is none of these.
#pragma once

#include "core/edition/role.h"

namespace game {

class HandCollisionDetection;

/// The in-game interface.
class DesktopHud : public Role<DesktopHud> {
 public:
  /// The two bars; their children are the slots.
  Ref<Object> Inventory;
  Ref<Object> InventoryHO;
  /// Starts the memory game that skips a hidden-object scene.
  Ref<Object> PairsButton;

  /// Shows the picture of every inventory slot again.
  virtual void ActivateInventoryImages() = 0;
};

class Diary : public Role<Diary> {
 public:
  virtual void OnItemPick(const std::string& itemName) = 0;
  virtual void OnUsedItem(const std::string& targetName) = 0;
};

/// The tutorial's step player. It rules over taps only while the DesktopProfile wants a tutorial.
class DesktopTutorial : public Role<DesktopTutorial> {
 public:
  /// The name of the object that the current step waits for.
  std::string currentObjectToInteract;

  virtual bool IsTutorialItem(const std::string& name) const = 0;
  /// Goes on to the next step.
  virtual void SetTutorialStep() = 0;
};

/// The voiced dialogue with which the story opens.
class IntroDialogue : public Role<IntroDialogue> {
 public:
  virtual void SkipLine() = 0;
};

class HelpPages : public Role<HelpPages> {
 public:
  virtual void OpenHelpWithSpecificPage(int pageNumber) = 0;
};

/// The music page among the title menu's extras.
class MusicPage : public Role<MusicPage> {
 public:
  /// Names the clip that is playing.
  Ref<Text> audioClipName;
};

struct DesktopCursor {
  /// The hand's detector, as the cursor component found it when it was created.
  static inline PerRun<Ref<HandCollisionDetection>> Collision;
};

}  // namespace game

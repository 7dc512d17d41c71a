#pragma once

#include "interaction/hints/hint_list.h"

namespace game {

class Item;
class ItemSlotBehaviour;

/// The minigame interface's hint button: a trail flies from it to whatever is useful next. Its first child is the
/// trail; its second is the circle, whose particle system says how long it plays.
class HintSystemMobile : public Component, public Single<HintSystemMobile> {
 public:
  /// A hint is running.
  static inline PerRun<bool> locked;
  /// The scene allows no hint just now.
  bool lockByScene = false;

  /// The button stays interactable while a hint runs.
  bool test = true;

  /// The player's press.
  void HintBtn();
  void Hint();
  /// Looks only at the scene's HintList.
  void SceneHint();

  void LockHint();
  void UnlockHint();
  void BlockHint(bool block) { lockByScene = block; }
  /// Ends the hint that is running.
  void ResetHintTrail();
  void HintEffect(game::HintEffect hint, std::optional<game::HintEffect> secondHint = {});

  /// The first of a reusable item's targets that the player can tap, or none.
  static Ref<Object> ChangableTarget(const Item& item);
  static bool CheckTarget(const Ref<Object>& obj);

 private:
  enum class Stage { composites, usables, reusables, sceneList, zones };

  void OnCreate() override;

  Routine ZoomOutAndSearch();
  /// Tries one stage a frame, until one has something to show.
  Routine Search(Stage first);
  bool TryStage(Stage stage);
  bool CompositeHint();
  bool SlotHint();
  bool ReusableHint();
  bool SceneListHint();
  bool ZoomZoneHint();

  Routine PointAtComposite(Ref<Object> slot);
  Routine PointAtUse(Ref<Object> slot, std::string targetName);
  void ShowEntry(const HintObject& entry);
  Routine SecondHint();

  void Pay(const Ref<Object>& firstStop);
  Routine HintPath(game::HintEffect hint, std::optional<game::HintEffect> secondHint);
  Routine HintEffectCircle(bool small);
  void Release();
  Object& Trail() const { return *Owner().Child(0); }
  Object& Circle() const { return *Owner().Child(1); }

  /// The player has pressed, and has not paid yet.
  bool playHint = false;
  bool dontSpendHint = false;
  /// The hint that is running follows another by itself.
  bool ignoreSecond = false;
  /// Being shown this again is free.
  Ref<Object> lastTarget;
};

}  // namespace game

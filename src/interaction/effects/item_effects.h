#pragma once

#include "engine/render/sprite_renderer.h"
#include "interaction/effects/picked_item_movement.h"
#include "interaction/items/item.h"

namespace game {

class MorphItem;

/// All that the player sees of handling items: the flight to the bar, the mark on what is held, the flourish of a find
/// and the changes of a morphing item.
class ItemEffects : public Component, public Single<ItemEffects> {
 public:
  /// The template of a flying picture, and the parent of its copies.
  Ref<PickedItemMovement> flyingPicture;
  Ref<Object> canvas;
  BezierCurve bezierCurve = BezierCurve::Direct;
  /// The flight rests for `waitTime` near the middle of the screen.
  bool waitInCenter = false;
  float waitTime = 0;
  /// The seconds that one leg takes.
  float itemSpeed = 0;

  // The pulse of a scene object that is held in place. The duration is that of one swing.
  float scaleDuration = 0.1f;
  float minScaleScene = 0.95f, maxScaleScene = 1.07f;
  std::optional<Material> glowMaterial;

  void PickUpItemImmediately(const std::shared_ptr<Item>& item, Ref<Object> slot);
  /// Once the pick-up events of that scene object have fired.
  void RemoveItemFromScene(Ref<Object> item) { StartRoutine(RemoveItemFromSceneCor(item)); }
  static Vec2 GetSlotPosition(int index);
  static void EnableSlot(const Ref<Object>& slot);

  // The frame of the held slot
  static void SelectedInventoryItemEffect();
  static void ResetSelectedInventory();

  // The pulse of the held scene object
  void SelectedItemEffect();
  void ResetSelectedScene();

  void HoEffect(Ref<Object> item);
  void MorphEffect(const std::shared_ptr<MorphItem>& item);

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }

  void CreateImage(const Item& item, Ref<Object> slot) const;
  Routine MoveItemImmediately(std::shared_ptr<Item> item, Ref<Object> slot);
  static Routine RemoveItemFromSceneCor(Ref<Object> itemObj);

  Ref<SpriteRenderer> MakeHighlight(const SpriteRenderer& held) const;
  Routine Pulse(Ref<Object> held, Ref<SpriteRenderer> highlight);

  Routine KeepMorphing(std::shared_ptr<MorphItem> item);

  RoutineHandle pulse;
};

}  // namespace game

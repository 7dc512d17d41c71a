#pragma once

#include "interaction/items/item.h"

namespace game {

/// Ends a hidden-object scene of the desktop edition: it gives the reward and returns to the room.
class HoBehaviour : public Component, public Single<HoBehaviour> {
 public:
  /// Whoever sets this ends the scene.
  static inline PerRun<bool> finished;
  /// The parent of the scene's items, and the scene's name.
  static inline PerRun<Ref<Object>> items;
  static inline PerRun<std::string> scene;

  std::string returnScene;
  /// The zone in that scene which leads here.
  std::string hoOpenTriggerName;
  std::shared_ptr<Item> finishItem;
  /// When the pieces are complete, their animation plays and they are taken away.
  bool playAnimation = false;
  Ref<ClipPlayer> finishAnimation;
  /// Each piece that is found shows the object at the same place in the second list.
  std::vector<std::shared_ptr<Item>> pieces;
  std::vector<Ref<Object>> piecesFinished;

  /// How many hidden objects are left under "Items".
  static int HoItemsNumber();

  /// -1 when it is not one of the pieces.
  int GetIndex(const Item& piece) const;
  void ActivatePiece(const Item& piece) const;
  void PlayFinish();

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::Replace); }
  void OnStart() override;
  void OnLateUpdate() override;

  void GiveFinishItem() const;
};

}  // namespace game

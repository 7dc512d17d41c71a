#pragma once

#include "core/game.h"

namespace game {

/// Tells whether the player can reach an object: it is on screen, and no collider lies in front of it.
class ItemVisibility : public Component, public Single<ItemVisibility> {
 public:
  /// True when the active object of that name is within reach.
  bool CheckIfItemIsOnSceneAndHidden(const std::string& itemName);
  bool Visible(Ref<Object> object, Ref<SpriteRenderer> renderer);
  /// The same, asked of the scene's tester; false in a scene without one.
  static bool InReach(const std::string& itemName) {
    const auto visibility = Instance();
    return visibility && visibility->CheckIfItemIsOnSceneAndHidden(itemName);
  }

  /// For a child of this object, which must be clear for `offset` all around.
  bool CheckCoinVisibility(const std::string& coinName, float offset);
  bool VisibleCoin(Ref<Object> coin, Ref<SpriteRenderer> renderer, float offset);

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::Replace); }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game

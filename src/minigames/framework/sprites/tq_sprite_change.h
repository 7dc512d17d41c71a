#pragma once

#include "core/game.h"

namespace game {

/// Swaps its object's sprite, and puts the first one back.
class TqSpriteChange : public Component {
 public:
  void ChangeSprite(const std::shared_ptr<Sprite>& sp) const;
  void RevertToOriginalSprite() const;

 private:
  void OnCreate() override;

  std::shared_ptr<Sprite> originalSprite;
};

}  // namespace game

#pragma once

#include "core/game.h"

namespace game {

class TqWheelsAndRopes;

/// One wheel of a TqWheelsAndRopes, to which it hands the pointer on.
class TqWheelsAndRopesWheel : public Component {
 public:
  static constexpr int kNoSpecial = -1;

  Ref<TqWheelsAndRopes> controllerRef;
  /// Row and column.
  Vec2 gridPosition{0};
  bool isSpecial = false;
  int specialID = 0;
  /// The special whose chain runs through this ordinary wheel.
  int markedID = kNoSpecial;

  /// The special to which it belongs, in either way.
  int OwnerID() const { return isSpecial ? specialID : markedID; }
  void Mark(int id, const std::shared_ptr<Sprite>& look);
  void Unmark() { Mark(kNoSpecial, startSprite); }
  /// Also turns it back.
  void ResetToDefault();

 private:
  void OnCreate() override;
  void OnPointerDown() override;
  void OnPointerEnter() override;
  void OnPointerDrag() override;
  void OnPointerUp() override;

  std::shared_ptr<Sprite> startSprite;
  Rotation startRot;
};

}  // namespace game

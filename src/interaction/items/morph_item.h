#pragma once

#include "interaction/items/item.h"

namespace game {

/// Takes turns with a second look, and can be taken only in its own.
class MorphItem : public Item {
 public:
  bool started = false;
  Ref<Object> itemNormal, itemMorph;
  /// The look that last finished fading in.
  Ref<Object> current;

  bool AllowedToPick() const { return current == itemNormal; }
  void MorphEffect();

  void OnClick() override;

 private:
  void SetUp() override;
};

}  // namespace game

#pragma once

#include "core/game.h"

namespace game {

/// The look of a slot in either bar.
class TqSlot : public Component {
 public:
  /// The slot's third child.
  Ref<Image> selectionFrame;
  Ref<Image> slotImage;
  Ref<Object> plus;
  Ref<Object> minus;
  Ref<Text> slotText;

  void SetPlus();
  void SetMinus();
  void Select();
  void Deselect();

  void SetText(const std::string& text);
  Ref<Text> GetText() const { return slotText; }
  void DisableText();

  /// A `disabled` picture stays hidden until EnableSlotImage.
  void SetSlotImage(const std::shared_ptr<Sprite>& img, bool disabled);
  void EnableSlotImage();
  void DisableSlotImage();
  std::shared_ptr<Sprite> GetSlotImage() const;
  Ref<Image> GetImage() const { return slotImage; }

  void EnableCollider();
  void DisableCollider();
};

}  // namespace game

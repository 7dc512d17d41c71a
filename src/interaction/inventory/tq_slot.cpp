/*
 * Switches the parts of a slot's look: sign, selection frame, caption, picture and collider. It
 * holds no item and decides nothing itself; ItemSlotBehaviour calls it when an item lands or is
 * picked. Signs, frame and caption may be unset when they are switched.
 */
#include "interaction/inventory/tq_slot.h"

#include "engine/physics/collider.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "interaction/inventory/bars.h"

namespace game {

DESCRIBE(TqSlot, Component, FIELDS(selectionFrame, slotImage, plus, minus, slotText),
         ACTIONS(SetPlus, SetMinus, Select, Deselect, SetText, DisableText, EnableSlotImage, DisableSlotImage,
                 EnableCollider, DisableCollider));

void TqSlot::SetPlus() {
  SetActiveIfSet(minus, false);
  SetActiveIfSet(plus, true);
}

void TqSlot::SetMinus() {
  SetActiveIfSet(plus, false);
  SetActiveIfSet(minus, true);
}

void TqSlot::Select() { SetActiveIfSet(selectionFrame, true); }

// Clears its own frame first, as DeselectAllSlots does nothing without the mobile interface.
void TqSlot::Deselect() {
  SetActiveIfSet(selectionFrame, false);
  DeselectAllSlots();
}

void TqSlot::SetText(const std::string& text) {
  slotText->Owner().SetActive(true);
  slotText->text = text;
}

void TqSlot::DisableText() { SetActiveIfSet(slotText, false); }

// Hiding turns off the image component while its object is active, and ShowSignsOnLanding waits
// for that component to be enabled.
void TqSlot::SetSlotImage(const std::shared_ptr<Sprite>& img, bool disabled) {
  slotImage->sprite = img;
  slotImage->keepAspect = true;
  if (disabled) DisableSlotImage();
  slotImage->Owner().SetActive(true);
}

void TqSlot::EnableSlotImage() { slotImage->SetEnabled(true); }
void TqSlot::DisableSlotImage() { slotImage->SetEnabled(false); }
std::shared_ptr<Sprite> TqSlot::GetSlotImage() const { return slotImage ? slotImage->sprite : nullptr; }

void TqSlot::EnableCollider() { SetColliderEnabled(&Owner(), true); }
void TqSlot::DisableCollider() { SetColliderEnabled(&Owner(), false); }

}  // namespace game

/*
 * Opens the panel of an item that is put together from others, and decides whether its slot shows
 * a plus or a minus. SetUp must have found the panel before a click can open it. Sign serves as
 * both the display and the gate: a click on a composite with a minus does nothing.
 */
#include "interaction/items/composite_item.h"

#include "core/camera/camera_controller.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "interaction/inventory/bars.h"
#include "interaction/items/items_manager.h"
#include "interaction/zones/tq_panel_animations.h"
#include "interaction/zones/zone_trigger_control.h"
#include "minigames/framework/minigame_ui.h"

namespace game {
namespace {

void CloseAllZoomZones() {
  ZoneTriggerControl::openedZZs->clear();
  for (const Ref<Object>& trigger : FindAllWithTag("ZoomZone")) {
    if (const auto zone = trigger->Get<ZoneTriggerControl>()) {
      zone->Close();
    } else {
      LogError("TQ: There is no component ZoneTriggerControl on trigger {}", trigger->Name());
    }
  }
}

}  // namespace

// The panel is the first child of the object named panelName. If that is missing, game stays null
// and a click logs an error.
void CompositeItem::SetUp() {
  const Ref<Object> holder = ItemsManager::FindItem(panelName);
  if (!holder || holder->ChildCount() == 0) return;
  game = holder->Child(0);
  panelAnimator = game->GetOrAdd<TqPanelAnimations>();
}

void CompositeItem::OnClickInventory() {
  if (!game) return LogError("TQ: Invalid panel name {} in composite item {}", panelName, Name());
  const auto camera = CameraController::Instance();
  // Nothing opens while the camera's blocker is up or a zone is still opening.
  if (!Sign() || (camera && camera->IsBlockerActive()) || *ZoneTriggerControl::openningCoroutine) return;

  CloseAllZoomZones();
  // Together with stayActive this keeps the plus after the unlocking item has left the bar.
  wasActive = true;
  game->SetActive(true);
  panelAnimator->Open(GetPositionOnScene(), ANIM_DURATION,
                      ComponentOf<SpriteRenderer>(ItemsManager::FindItem(occlusionName)));
}

// The order matters: without a MinigameUI there is no plus, even with an override, and the
// override wins over the bar's contents. After that a plus needs an empty unlocksMe, an earlier
// opening with stayActive, or the named item in a slot.
bool CompositeItem::Sign() const {
  if (!MinigameUI::Instance()) return false;
  if (overrideSign) return *overrideSign;
  LogInfo("TQ: Not overriding sign for composite {}", Name());

  const Ref<Object> bar = InventoryBar();
  if (bar->ChildCount() == 0) return false;
  return unlocksMe.empty() || (wasActive && stayActive) ||
         std::ranges::any_of(FilledSlotsOf(bar), [&](const auto& other) { return other->item->Name() == unlocksMe; });
}

void CompositeItem::SetSign(bool enabled) {
  LogInfo("TQ: Setting sign to composite {}:{}", Name(), enabled ? "True" : "False");
  overrideSign = enabled;
}

Vec3 CompositeItem::GetPositionOnScene() const {
  if (slot) return CenterOfSlot(*slot);
  return itemObject ? itemObject->Position() : Vec3(0);
}

void CompositeItem::ChangeInventoryImage() {
  if (!compositeImage) return LogError("TQ: Please assign composite image in Item ");
  itemObject->Get<Image>()->sprite = compositeImage;
}

}  // namespace game

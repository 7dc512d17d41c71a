/*
 * Takes a hidden object from its entry in the bar to its removal from the scene. A click only
 * starts the effect and informs the morphing part; PickedHo does the bookkeeping, where the style
 * of the bar decides whether a shared counter rises, a text is struck or a silhouette is cleared.
 * The object is then queued for destruction, the desktop edition saves, and Finished looks for
 * anything left. The end of the scene is signalled through HoBehaviour::finished on desktop and
 * through the current minigame on mobile.
 */
#include "interaction/hidden_objects/hidden_object.h"

#include "core/edition/desktop_front_end.h"
#include "core/edition/either_edition.h"
#include "core/edition/trackers.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "interaction/effects/item_effects.h"
#include "interaction/hidden_objects/ho_behaviour.h"
#include "interaction/hidden_objects/minigame_ho.h"
#include "interaction/hidden_objects/partials.h"
#include "interaction/hidden_objects/time_manager.h"
#include "interaction/inventory/bars.h"
#include "interaction/inventory/tq_slot.h"
#include "interaction/items/item_behaviour.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {
namespace {

/// The two characters in front of the first "/": 4 for "Apples 4/12", 11 for "Apples 11/12". Anything else is 0.
int CountShownIn(std::string_view counter) {
  // A bare "4/12" has one character before the slash and gives 0; the space that SetCount writes
  // before the number keeps one-digit counts readable. Shown counts above 99 would lose their
  // leading digit.
  constexpr size_t kDigits = 2;
  const size_t slash = counter.find('/');
  if (slash == counter.npos || slash < kDigits) return 0;
  return ParseInt(counter.substr(slash - kDigits, kDigits)).value_or(0);
}

}  // namespace

std::vector<Ref<Object>> HiddenObject::AllUnderItems() {
  const Ref<Object> root = FindObject("Items");
  std::vector<Ref<Object>> objects = root ? root->Children() : std::vector<Ref<Object>>();
  std::erase_if(objects, [](const Ref<Object>& object) {
    const std::shared_ptr<Item> definition = DefinitionOn(object);
    return !definition || definition->itemType != ItemType::hiddenObject;
  });
  return objects;
}

void HiddenObject::SetUp() {
  itemObject->SetTag("HOItem");
  // The value is shared by all hidden objects. SetCount does not build on it but reads the number
  // back from the counter's text.
  current = 0;
}

void HiddenObject::OnClick() {
  if (const auto timer = TimeManager::Instance()) timer->CallForFreeTimer();
  if (categorized && !categorized->AllowedToPick()) return;
  ItemEffects::Instance()->HoEffect(itemObject);
  if (categorized) categorized->OnClick();
}

void HiddenObject::PickedHo() {
  LogInfo("TQ: Picked HO");
  // This must precede Finished: the object still exists until the end of the frame and would
  // otherwise count as left to find.
  wasFound = true;
  if (typeOfBar == TypeOfBar::counter) SetCount();
  if (typeOfBar == TypeOfBar::text) StrikeText();
  if (typeOfBar == TypeOfBar::silhouettes) StrikeSilhouette();

  edition::DestroyAtEndOfFrame(itemObject);
  if (edition::IsDesktop()) SaveHoItems();
  if (Finished()) LogInfo("TQ: Finished HO");
}

void HiddenObject::GetSlot() {
  for (const auto& entry : FilledSlotsOf(HiddenObjectBar())) {
    // The loop does not stop at a match, so the last entry of this name wins. Without a match the
    // slot stays as it was.
    if (entry->item->Name() == Name()) slot = ObjectOf(entry);
  }
}

void HiddenObject::StrikeSilhouette() {
  GetSlot();
  if (slot) slot->Get<TqSlot>()->DisableSlotImage();
}

// A later piece of a whole is counted on the whole's entry. Its own entry leaves the list like that of any find: kept,
// it would name a thing that is gone, and the bar's record would keep it as still to be found.
void HiddenObject::StrikeText() {
  GetSlot();
  const std::shared_ptr<Item> piece = Definition().Shared();
  const auto partials = Partials::Instance();
  // For a whole that has no entry yet, GetSlot answers none and gives it the definition's slot;
  // this find then works on the object's own entry.
  if (const Ref<Object> entryOfWhole = partials ? partials->GetSlot(piece) : nullptr; entryOfWhole) {
    if (const auto own = ComponentOf<TqSlot>(slot); own && own->GetText() && entryOfWhole != slot) own->DisableText();
    slot = entryOfWhole;
  }
  const auto entry = ComponentOf<TqSlot>(slot);
  if (!entry || !entry->GetText()) return;
  if (usingType != UsingType::partial) return entry->DisableText();

  // Without a register there is no count to show and no whole to finish: the text stays.
  const auto desktop = HoBehaviour::Instance();
  if (desktop) {
    desktop->ActivatePiece(*this);
    // Text also counts the piece once the whole has its entry: a count of 1 out of 4 becomes 2 and
    // reads "2/4". It therefore has to run once per find, and before Finished compares the counts.
    if (partials) entry->GetText()->text = partials->Text(piece, true, nullptr);
  }
  if (!partials || !partials->Finished(piece)) return;
  if (desktop) desktop->PlayFinish();
  entry->DisableText();
}

void HiddenObject::SetCount() {
  const auto search = MinigameHo::Current();
  const Ref<Object> bar = HiddenObjectBar();
  if (!search || !bar || bar->ChildCount() == 0) return LogInfo("TQ: Please add Minigame Ho to scene.");

  TqSlot& counter = *bar->Child(0)->Get<TqSlot>();
  // The bar was filled after this copy was made.
  count = Definition().count;
  // The text is the running count's only source: "Apples 4/12" gives 4, the find makes it 5, and
  // "5/12" is written back for the next one.
  current = CountShownIn(counter.GetText()->text) + 1;
  counter.SetText(fmt::format("{} {}/{}", text, *current, count));
  if (count == *current) Minigame::CurrentMinigame()->SetFinished(true);
}

bool HiddenObject::Finished() {
  const auto isGone = [](const Ref<Object>& object) {
    // An item of another kind makes the cast null and so counts as not gone, which keeps the scene
    // open while its object exists.
    const auto hidden = std::dynamic_pointer_cast<HiddenObject>(RunTimeItemOn(object));
    return !object || (hidden && hidden->wasFound);
  };
  if (DesktopHud::Current()) {
    // An empty list passes too, so a scene whose hidden objects have all left "Items" is finished.
    if (!std::ranges::all_of(AllUnderItems(), isGone)) return false;
    // HoBehaviour takes this flag in its late update and clears it.
    HoBehaviour::finished = true;
    return true;
  }
  const auto search = MinigameHo::Current();
  if (!UIManagerMobile::Instance() || !search || !std::ranges::all_of(search->hoItems, isGone)) return false;
  Minigame::CurrentMinigame()->SetFinished(true);
  return true;
}

void HiddenObject::SaveHoItems() {
  RecordAsDestroyed(Shared());
  if (const auto tracker = HiddenObjectBarTracker::Current()) tracker->SaveProgress(Scenes::ActiveName());
}

void HiddenObject::AddItemInInventory(bool, bool) {
  // The caller's two arguments are ignored; the base gets false for both.
  Item::AddItemInInventory(false, false);
  const auto look = ComponentOf<TqSlot>(slot);
  if (!look) return;
  if (typeOfBar == TypeOfBar::silhouettes) look->GetImage()->color = Color::kBlack;
  if (typeOfBar != TypeOfBar::text) return;
  look->DisableSlotImage();
  look->SetText(scramble ? look->GetText()->text : text);
}

}  // namespace game

/*
 * Judges whether scene items are used in the listed order, with the list's last entry as the
 * closing one, and hands them back after a failed try. OnStart turns each listed object into a
 * hidden template and puts a copy in its place. TargetFound drives a try: it locks the inventory,
 * and ItemOrder enters the name in usedItems, compares its order and judges the whole once every
 * place is filled. ReturnToHand empties usedItems and picks up new copies. One shared countdown,
 * remainingTime, decides when the slots unlock and when the outcome's events may run.
 */
#include "minigames/puzzles/collecting/minigame_potions.h"

#include "engine/widgets/control.h"
#include "interaction/hints/hint_list.h"
#include "interaction/inventory/bars.h"
#include "interaction/items/item_behaviour.h"
#include "minigames/framework/curves/bezier_curve_transform_animation.h"
#include "minigames/framework/minigame_ui.h"

namespace game {
namespace {

constexpr float kAnimationMargin = 0.1f;
/// Hints at an item that is not due yet go to the object of this name.
constexpr std::string_view kDecoy = "DummyHint";

Ref<Object> Bar() { return MinigameUI::Instance() ? MinigameUI::Instance()->InventoryContent : nullptr; }

/// The last one, should there be several.
Ref<ItemSlotBehaviour> SlotHolding(const std::string& itemName) {
  Ref<ItemSlotBehaviour> found;
  for (const auto& slot : FilledSlotsOf(Bar())) {
    if (slot->item->Name() == itemName) found = slot;
  }
  return found;
}

}  // namespace

DESCRIBE_RECORD(ItemOrderS, FIELDS(item, dontCheckOrder, order, dontReturnToInventory, dontCheckVisibility,
                                   usingAnimation, animationTime, usingBezier, bezier, onTargetFound, onReturnToHand));
DESCRIBE(MinigamePotions, Minigame, FIELDS(itemOrder, itemSequenceCompleted, wrongSequenceEvents, wandWrongEvent),
         ACTIONS(ReturnToHand), ACTION_AS("ActivateHint", [](Self& self, Ref<Object> go) { self.ActivateHint(go); }));

std::string ItemOrderS::ItemName() const { return behaviour ? behaviour->item->Name() : ""; }

void MinigamePotions::OnCreate() {
  if (ClaimInstance(SecondCopy::DestroyObject)) Minigame::OnCreate();
}

void MinigamePotions::OnStart() {
  // Goes first, so that the size of usedItems and the indices given out below fit the entries that
  // remain.
  if (std::erase_if(itemOrder, [](const ItemOrderS& entry) { return !DefinitionOn(entry.item); }) > 0)
    LogError("TQ: {} lists something that is no item", Whereabouts());
  usedItems.assign(itemOrder.size(), "");
  for (int index = 0, ordered = 0; ItemOrderS & entry : itemOrder) {
    // Entries whose order is free get -1 and take no number: for A, B and C with B free, the
    // orders are 0, -1 and 1, while correctIndex runs 0, 1, 2.
    entry.order = entry.dontCheckOrder ? -1 : ordered++;
    entry.correctIndex = index++;
    entry.behaviour = entry.item->Get<ItemBehaviour>();
    PutCopyIntoScene(entry);
  }
  StartRoutine(CatchNewInventoryItem());
}

void MinigamePotions::PutCopyIntoScene(const ItemOrderS& entry) const {
  const Ref<Object> copy = Instantiate(entry.item, entry.item->Parent());
  entry.item->SetActive(false);
  if (const auto hints = HintList::GetList())
    hints->AddToHintObject({.obj = copy, .dontCheckVisibility = entry.dontCheckVisibility});
  if (entry.usingBezier && entry.bezier) entry.bezier->target = copy;
}

ItemOrderS* MinigamePotions::EntryNamed(const std::string& name) {
  const auto entry = std::ranges::find(itemOrder, name, &ItemOrderS::ItemName);
  return entry == itemOrder.end() ? nullptr : &*entry;
}

// Using the items

void MinigamePotions::TargetFound(std::shared_ptr<Item> item) {
  ItemOrderS* entry = EntryNamed(item->Name());
  // Unknown items are ignored, and so is everything used while the wand's wrong events are still
  // to come.
  if (!entry || wandWrong) return;
  ActivateSlotItems(false);
  entry->foundTarget = true;
  entry->onTargetFound.Invoke();
  // The wand is not in usedItems yet, so the places before the last must all be filled: with four
  // entries, the first three.
  if (entry == &itemOrder.back() && !AllObjActive(Count(itemOrder) - 1)) UseWandTooEarly();
  if (!correctOrder) StartRoutine(ItemOrder(*entry));
}

void MinigamePotions::UseWandTooEarly() {
  const ItemOrderS& wand = itemOrder.back();
  wandWrong = true;
  // Set before WandWrongCo starts, because that routine waits for remainingTime to run out.
  CountDownFrom(wand.usingAnimation ? wand.animationTime : 0);
  ClearUsedItems();
  StartRoutine(WandWrongCo());
}

Routine MinigamePotions::WandWrongCo() {
  co_await While([this] { return remainingTime > 0; });
  RunEvents(wandWrongEvent);
  wandWrong = false;
}

Routine MinigamePotions::ItemOrder(ItemOrderS entry) {
  AddUsedItem(entry.ItemName());
  // The name has just been added, so the count less one is how many other ordered items are in
  // use: the second ordered item has order 1 and finds 2 - 1 = 1. One mismatch marks the whole try
  // until ReturnToHand clears it.
  if (!entry.dontCheckOrder && entry.order != CurrentFreeIndex() - 1) wrongOrder = true;
  ActivateHint();
  CountDownFrom(entry.usingAnimation ? entry.animationTime + kAnimationMargin : 0);
  if (!AllObjActive(Count(itemOrder))) co_return;

  co_await While([this] { return remainingTime > 0; });
  if (wrongOrder) co_return RunEvents(wrongSequenceEvents);
  co_await ItemsOrderedCorrectly();
}

Routine MinigamePotions::ItemsOrderedCorrectly() {
  co_await NextFrame();
  RunEvents(itemSequenceCompleted);
  correctOrder = true;
}

bool MinigamePotions::AllObjActive(int count) const {
  return std::none_of(usedItems.begin(), usedItems.begin() + count, std::mem_fn(&std::string::empty));
}

void MinigamePotions::AddUsedItem(const std::string& name) {
  if (const int place = IndexOf(usedItems, ""); place >= 0) usedItems[place] = name;
}

void MinigamePotions::ClearUsedItems() {
  for (const std::string& name : std::exchange(usedItems, std::vector<std::string>(itemOrder.size()))) {
    const ItemOrderS* entry = EntryNamed(name);
    // A kept item moves to its own index. AddUsedItem fills the first gap, so with only the second
    // of three kept, the next names go to places 0 and 2.
    if (entry && entry->dontReturnToInventory) usedItems[entry->correctIndex] = name;
  }
}

int MinigamePotions::CurrentFreeIndex() {
  return static_cast<int>(std::ranges::count_if(usedItems, [this](const std::string& name) {
    const ItemOrderS* entry = EntryNamed(name);
    return entry && !entry->dontCheckOrder;
  }));
}

// Another try

void MinigamePotions::ReturnToHand() {
  if (!MinigameUI::Instance() || itemOrder.empty()) return;
  wrongOrder = false;
  for (const auto& slot : FilledSlotsOf(Bar())) {
    Item& item = *slot->item;
    if (item.Name() == itemOrder.front().ItemName()) continue;
    item.dummyHint = true;
    if (item.dummyTargetName.empty()) item.dummyTargetName = kDecoy;
  }
  StartRoutine(ReturnToHandCo());
}

Routine MinigamePotions::ReturnToHandCo() {
  co_await NextFrame();
  ClearUsedItems();
  std::vector<ItemOrderS*> due;
  for (ItemOrderS& entry : itemOrder) {
    if (entry.foundTarget && !entry.dontReturnToInventory) due.push_back(&entry);
  }
  while (!due.empty()) {
    // Drawn at random, so the order of return does not follow the recipe's.
    const int drawn = RandomInt(0, Count(due));
    GiveBack(*due[drawn]);
    RemoveAt(due, drawn);
  }
  ActivateSlotItems(true);
  // The new slots get their items at the end of this frame.
  co_await NextFrame();
  ActivateHint();
}

void MinigamePotions::GiveBack(ItemOrderS& entry) {
  entry.foundTarget = false;
  entry.onReturnToHand.Invoke();
  const Ref<ItemBehaviour> copy = Instantiate(entry.behaviour);
  // The template is hidden, and its copy has to be switched on before it is picked up.
  copy->Owner().SetActive(true);
  // No tap starts its pick-up events, so it has none to wait for.
  copy->finishedEvents = true;
  copy->item->GetCategorizedItem(&copy->Owner())->OnClick();
}

// The inventory's lock

void MinigamePotions::ActivateSlotItems(bool active) {
  defaultSlotItemState = active;
  if (!Bar()) return;
  for (const Ref<Object>& slot : Bar()->Children()) {
    if (const auto button = slot->Get<Button>()) button->SetEnabled(active);
    if (const auto behaviour = slot->Get<ItemSlotBehaviour>()) behaviour->isLocked = !active;
  }
}

// The minigame's interface, and with it the bar, is loaded only once the scene has started.
Routine MinigamePotions::CatchNewInventoryItem() {
  while (!Bar()) co_await NextFrame();
  for (int slots = Bar()->ChildCount(); !correctOrder; co_await NextFrame()) {
    // The exchange hands back the old count and stores the new one: going from 3 to 4 slots gives
    // 3 != 4, and the present lock state is applied to the newcomer too.
    if (Bar() && std::exchange(slots, Bar()->ChildCount()) != Bar()->ChildCount())
      ActivateSlotItems(defaultSlotItemState);
  }
}

void MinigamePotions::CountDownFrom(float seconds) {
  // A shorter request never cuts a running lock: with 2 seconds left, asking for 0.5 leaves 2.
  // Asking for 0 still starts CountDown, which then goes straight to unlocking what TargetFound
  // locked.
  remainingTime = std::max(remainingTime, seconds);
  if (!countDownRunning) StartRoutine(CountDown());
}

Routine MinigamePotions::CountDown() {
  countDownRunning = true;
  while (remainingTime > 0) {
    remainingTime -= Time::Delta();
    co_await EndOfFrame();
  }
  countDownRunning = false;
  ActivateSlotItems(true);
}

// Hints

void MinigamePotions::ActivateHint() const {
  if (itemOrder.empty()) return;
  const auto isUnused = [this](const ItemOrderS& entry) { return !Contains(usedItems, entry.ItemName()); };
  // The search stops before the last entry, so when all others are used it yields the wand; the
  // check for an empty list keeps end() - 1 valid.
  const auto next = std::find_if(itemOrder.begin(), itemOrder.end() - 1, isUnused);
  if (const auto slot = SlotHolding(next->ItemName())) slot->item->dummyHint = false;
}

void MinigamePotions::ActivateHint(Ref<Object> go) {
  const auto definition = DefinitionOn(go);
  StartRoutine(ActivateHintCo(definition ? definition->Name() : ""));
}

Routine MinigamePotions::ActivateHintCo(std::string itemName) {
  co_await While([itemName] { return static_cast<bool>(SlotHolding(itemName)); });
  ActivateHint();
}

}  // namespace game

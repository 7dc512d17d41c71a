// The search for what is useful next. Each stage says whether it has taken the hint on.
#include "core/edition/puzzle_roles.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/hints/hint_system_mobile.h"
#include "interaction/inventory/bars.h"
#include "interaction/inventory/toolbar_control.h"
#include "interaction/items/composite_item.h"
#include "interaction/items/item_behaviour.h"
#include "interaction/items/item_visibility.h"
#include "interaction/items/items_manager.h"
#include "interaction/zones/zone_trigger_control.h"
#include "meta/days/task_analytics.h"

namespace game {
namespace {

/// For the bar to bring a slot into view.
constexpr float kScrollSeconds = 0.5f;

void ReportHint() { LogEarlyTaskEvent("select_hint_"); }

bool IsInReach(const std::string& name) { return ItemVisibility::Instance()->CheckIfItemIsOnSceneAndHidden(name); }

// The sibling index counts empty slots too. The half second passes even when there is no toolbar
// or the slot is already in view.
Routine ScrollTo(Ref<Object> slot) {
  if (const auto toolbar = ToolbarControl::Instance()) toolbar->SetInventoryPosition(slot->SiblingIndex());
  co_await Seconds(kScrollSeconds);
}

// A composite qualifies while it shows a plus and its panel is not open; hintTriggered shuts out
// one that has had its single hint. A null game, left when SetUp finds no panel, counts as not
// open.
bool AwaitsAssembly(const CompositeItem& item) {
  return !item.noAction && item.Sign() && !(item.game && item.game->IsActiveInHierarchy()) && !item.hintTriggered;
}

// With dummyHint set, the dummy is what must be active in the hierarchy, but the reach test still
// goes by targetItemName.
bool CanBeUsedNow(const Item& item) {
  if (item.usingType != Item::UsingType::usable) return false;
  const Ref<Object> shown = item.dummyHint ? FindObject(item.dummyTargetName, Inactive::Include)
                                           : ItemsManager::FindItem(item.targetItemName);
  return shown && shown->IsActiveInHierarchy() && IsInReach(item.targetItemName);
}

// Splits one list between two stages: wantsZone picks the entries whose object has a
// ZoneTriggerControl, and false picks the rest. A zone needs only to be in reach. Another object
// must be active, and in reach too unless targeting or dontCheckVisibility waives that.
bool IsDue(const HintObject& entry, bool wantsZone) {
  if (!entry.obj || entry.disabled || static_cast<bool>(entry.obj->Get<ZoneTriggerControl>()) != wantsZone)
    return false;
  if (wantsZone) return IsInReach(entry.obj->Name());
  return entry.obj->IsActiveInHierarchy() &&
         (entry.targeting || entry.dontCheckVisibility || IsInReach(entry.obj->Name()));
}

/// Where the first entry that is due stands in the scene's list.
std::optional<int> FirstDueEntry(bool wantsZone) {
  const auto list = HintList::GetList();
  for (int i = 0; list && i < Count(list->HintObjects); ++i) {
    if (IsDue(list->HintObjects[i], wantsZone)) return i;
  }
  return std::nullopt;
}

}  // namespace

// The comparison with first relies on Stage being declared in the order of this list: starting at
// reusables skips composites and usables, then tries reusables, sceneList and zones, each after a
// frame's wait. A stage that returns true ends the search; if none does, the hint is released
// here.
Routine HintSystemMobile::Search(Stage first) {
  for (const Stage stage : {Stage::composites, Stage::usables, Stage::reusables, Stage::sceneList, Stage::zones}) {
    if (stage < first) continue;
    co_await NextFrame();
    if (TryStage(stage)) co_return;
  }
  Release();
}

bool HintSystemMobile::TryStage(Stage stage) {
  switch (stage) {
    case Stage::composites:
      return CompositeHint();
    case Stage::usables:
      return SlotHint();
    case Stage::reusables:
      return ReusableHint();
    case Stage::sceneList:
      return SceneListHint();
    case Stage::zones:
      return ZoomZoneHint();
  }
  return false;
}

bool HintSystemMobile::CompositeHint() {
  for (const auto& slot : FilledSlotsOf(InventoryBar())) {
    const auto composite = std::dynamic_pointer_cast<CompositeItem>(slot->item);
    if (!composite || !AwaitsAssembly(*composite)) continue;
    // Set before the trail starts, so the next search already passes over a composite with
    // triggerHintOnce. Without that flag it stays eligible.
    composite->hintTriggered = composite->triggerHintOnce;
    StartRoutine(PointAtComposite(ObjectOf(slot)));
    return true;
  }
  return false;
}

Routine HintSystemMobile::PointAtComposite(Ref<Object> slot) {
  ReportHint();
  co_await ScrollTo(slot);
  HintEffect({.obj = slot, .small = true, .inventory = true});
}

bool HintSystemMobile::SlotHint() {
  for (const auto& slot : FilledSlotsOf(InventoryBar())) {
    const Item& item = *slot->item;
    if (!CanBeUsedNow(item)) continue;
    // The name goes by value, because the routine runs on after this loop and its reference to the
    // item are gone.
    StartRoutine(PointAtUse(ObjectOf(slot), item.dummyHint ? item.dummyTargetName : item.targetItemName));
    return true;
  }
  return false;
}

Routine HintSystemMobile::PointAtUse(Ref<Object> slot, std::string targetName) {
  co_await ScrollTo(slot);
  ReportHint();
  HintEffect({.obj = slot, .inventory = true}, game::HintEffect{ItemsManager::FindItem(targetName)});
}

bool HintSystemMobile::ReusableHint() {
  for (const auto& slot : FilledSlotsOf(InventoryBar())) {
    const Ref<Object> target =
        slot->item->usingType == Item::UsingType::reusable ? ChangableTarget(*slot->item) : nullptr;
    if (!target) continue;
    ReportHint();
    HintEffect({.obj = ObjectOf(slot), .inventory = true}, game::HintEffect{target});
    return true;
  }
  return false;
}

bool HintSystemMobile::SceneListHint() {
  const std::optional<int> index = FirstDueEntry(false);
  if (!index) return false;
  std::vector<HintObject>& entries = HintList::GetList()->HintObjects;
  // A copy, because RemoveAt may take the element out of the list while its flags and onHint are
  // still needed below.
  const HintObject entry = entries[*index];
  // Returning true stops Search, so the zones are not tried after such an entry.
  if (entry.triggered && entry.obj->Get<HintedOnlyOnce>()) {
    Release();
    return true;
  }

  // Marked on the list's own element, since a flag on the copy would be lost.
  entries[*index].triggered = true;
  if (entry.triggerOnce) RemoveAt(entries, *index);
  entry.onHint.Invoke();
  ReportHint();
  entry.playParticle ? ShowEntry(entry) : UnlockHint();
  // The exchange stands first so that ignoreSecond is cleared whether or not the entry has
  // triggerTwice; it holds back one follow-up only.
  if (!std::exchange(ignoreSecond, false) && entry.triggerTwice) StartRoutine(SecondHint());
  return true;
}

// A reusable item that stays in the scene leads on to its first tappable target, and only this
// case takes over dontSpendHint. Without a second stop the trail gets the entry's object alone.
void HintSystemMobile::ShowEntry(const HintObject& entry) {
  const std::shared_ptr<Item> item = RunTimeItemOn(entry.obj);
  Ref<Object> next;
  if (item && item->usingType == Item::UsingType::reusable && item->NotGoingInInventory) {
    next = ChangableTarget(*item);
    dontSpendHint = entry.dontSpendHint;
  } else if (entry.targeting) {
    next = ItemsManager::FindItem(entry.targetName);
  }
  HintEffect({entry.obj}, next ? std::optional(game::HintEffect{next}) : std::nullopt);
}

bool HintSystemMobile::ZoomZoneHint() {
  const std::optional<int> index = FirstDueEntry(true);
  if (!index) return false;
  std::vector<HintObject>& entries = HintList::GetList()->HintObjects;
  const HintObject entry = entries[*index];
  if (entry.triggerOnce) RemoveAt(entries, *index);
  ReportHint();
  HintEffect({entry.obj});
  entry.onHint.Invoke();
  return true;
}

// The order of allowedTargetsNames decides between several tappable targets. A name that finds
// nothing is turned down by CheckTarget.
Ref<Object> HintSystemMobile::ChangableTarget(const Item& item) {
  for (const Item::Target& allowed : item.allowedTargetsNames) {
    if (const Ref<Object> target = ItemsManager::FindItem(allowed.targetName); CheckTarget(target)) return target;
  }
  return nullptr;
}

bool HintSystemMobile::CheckTarget(const Ref<Object>& obj) {
  if (!obj || !obj->IsActiveInHierarchy() || !IsInReach(obj->Name())) return false;
  const auto collider = obj->Get<Collider>();
  return collider && collider->Enabled();
}

}  // namespace game

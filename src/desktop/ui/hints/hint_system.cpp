// The button, its trails, its refill and its registers. The search is in hint_system_stages.cpp.
#include "desktop/ui/hints/hint_system.h"

#include "core/edition/desktop_front_end.h"
#include "core/map/scene_controller.h"
#include "desktop/ui/hints/difficulty_system.h"
#include "engine/media/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "interaction/hand/hand_control.h"
#include "interaction/inventory/item_slot_behaviour.h"
#include "interaction/items/item_behaviour.h"
#include "story/audio/audio_manager.h"
#include "story/audio/audio_manager_mobile.h"

namespace game {
namespace {

/// World units a second.
constexpr float kTrailSpeed = 10;
/// Radians a second, a little over one turn in all.
constexpr float kCircleSpeed = 4.83322f;
constexpr float kCircleRadius = 0.8f;
constexpr float kCircleSeconds = 1.5f;
/// How much higher a target of the lowered window view is aimed.
constexpr float kLoweredViewLift = 7;

// Child indices on the button's object, so reordering its children in the scene sends the wrong
// object flying.
constexpr int kSecondTrail = 1, kFirstTrail = 2;

// Back at the button's own place as well as hidden, because HintConstantMove starts a flight from
// wherever the trail stands.
void PutAway(const Ref<Object>& trail) {
  trail->SetActive(false);
  trail->SetLocalPosition(Vec3(0));
}

template <class Entry>
void RemoveFirstNamed(std::vector<Entry>& entries, const std::string& name) {
  if (const auto found = std::ranges::find(entries, name, &Entry::name); found != entries.end()) entries.erase(found);
}

std::vector<Ref<Object>> DummiesNamed(const std::string& name) {
  std::vector<Ref<Object>> dummies = FindAllWithTag("Dummy");
  std::erase_if(dummies, [&](const Ref<Object>& dummy) { return dummy->Name() != name; });
  return dummies;
}

}  // namespace

DESCRIBE_RECORD(HintSystem::ItemStruct, FIELDS(scene, name, x, y, locked, unlocking, target, item));
DESCRIBE_RECORD(HintSystem::SlotStruct, FIELDS(scene, name, unlocking, target, item));
DESCRIBE_RECORD(HintSystem::ZoneStruct, FIELDS(scene, name, sceneToGo, visited, active, x, y));
DESCRIBE(HintSystem, Component, FIELDS(fluid),
         ACTIONS(OnClick, ResetHintTrail, RemoveItem, RemoveSlot, RemoveZone, VisitedScene, UpdateScene,
                 SetLowPriorityZone, SetLowPriorityDummy, SeHighPriorityDummy));

void HintSystem::OnCreate() {
  // A second copy must leave before the clearing below: the registers are class-wide, so it would
  // empty those that the first copy is using.
  if (!ClaimInstance(SecondCopy::DestroyObject)) return;
  items->clear();
  slots->clear();
  zones->clear();
  if (const auto difficulty = DifficultySystem::Instance()) time = static_cast<float>(difficulty->hintRechargeTime);
  SetActiveIfSet(fluid, true);
  const auto sound = Get<AudioSource>();
  if (!sound) return;
  if (const auto audio = AudioManager::Instance()) sound->SetVolume(audio->GetVolume(AudioTypes::UI));
  if (const auto audio = AudioManagerMobile::Instance()) sound->SetVolume(audio->GetVolume(AudioSourceType::UI));
}

// The order matters. ZoneHint, inside the search, may clear the refill wish and enable the button
// again, so both are set to their usual state before the search, and ResetAnimation reads the wish
// after it.
void HintSystem::OnClick() {
  if (HandControl::IsHolding()) return;
  reset = true;
  SetButtonInteractable(false);
  Search(Scenes::ActiveName());
  if (const auto sound = Get<AudioSource>()) {
    if (const auto audio = AudioManager::Instance()) sound->SetVolume(audio->GetVolume(AudioTypes::UI));
    sound->Play();
  }
  ResetAnimation();
}

void HintSystem::SetButtonInteractable(bool on) const {
  if (const auto button = Get<Button>()) button->SetInteractable(on);
}

// The trails

void HintSystem::ShowParticle(float x, float y, const std::string& name, bool secondHint) {
  // In the lowered window view a target at y = -5 is aimed at y = 2, while one whose name holds
  // "Trigger" keeps its y. ShowParticleAt comes through here too, so both kinds of hint get the
  // lift.
  if (ContainsText(Scenes::ActiveName(), "01_window") && *SceneController::bottom && !ContainsText(name, "Trigger"))
    y += kLoweredViewLift;
  StartRoutine(HintConstantMove(Owner().Child(secondHint ? kSecondTrail : kFirstTrail), x, y));
}

void HintSystem::ShowParticleAt(const Ref<Object>& target, bool secondHint) {
  ShowParticle(target->Position().x, target->Position().y, target->Name(), secondHint);
}

// The length of the flight follows from its distance, so the speed is the same for near and far
// targets: 25 units take 2.5 seconds. Depth is left out of the distance, though the trail does
// move to z = 0.
Routine HintSystem::HintConstantMove(Ref<Object> trail, float x, float y) {
  trail->SetActive(true);
  const Vec3 start = trail->Position();
  const Vec3 end(x, y, 0);
  const float seconds = glm::distance(Vec2(start), Vec2(end)) / kTrailSpeed;
  co_await Over(seconds, [&](float t) { trail->SetPosition(Lerp(start, end, t)); },
                {.endOfFrame = true, .inclusive = true});
  StartRoutine(Circle(trail, x, y));
}

// With the cosine subtracted, the circle begins left of the target and first climbs, so it runs
// clockwise. Over 1.5 seconds the angle reaches about 7.25 radians, against 6.28 for a full turn.
// The trail ends hidden and back at the button.
Routine HintSystem::Circle(Ref<Object> trail, float x, float y) {
  float angle = 0;
  for (float elapsed = 0; elapsed < kCircleSeconds;) {
    elapsed += Time::Delta();
    angle += kCircleSpeed * Time::Delta();
    trail->SetPosition({x - std::cos(angle) * kCircleRadius, y + std::sin(angle) * kCircleRadius, trail->Position().z});
    co_await NextFrame();
  }
  PutAway(trail);
}

// A flight shows its trail only at its start, so one already under way doesn't bring it back into
// view.
void HintSystem::ResetHintTrail() {
  PutAway(Owner().Child(kSecondTrail));
  PutAway(Owner().Child(kFirstTrail));
}

// The refill

void HintSystem::ResetAnimation() {
  // After a hint at a direction zone the wish is cleared and ZoneHint has already enabled the
  // button, so there is nothing to refill.
  if (!*reset) return;
  if (fluid) {
    for (const Ref<Object>& segment : fluid->Children()) {
      if (const auto image = segment->Get<Image>()) image->CrossFadeAlpha(0, 0);
    }
  }
  StartRoutine(Recharge());
}

void HintSystem::LoadImage(int index, float seconds) const {
  if (const auto image = fluid->Child(index)->Get<Image>()) image->CrossFadeAlpha(1, seconds);
}

// Reads the difficulty afresh, so a changed one counts from the next refill. The segments fill one
// after another in equal shares: 30 seconds over 10 segments give 3 each. Without fluid, or with
// no segments, the loop is skipped, nothing is divided by zero and the button is ready at once.
Routine HintSystem::Recharge() {
  if (const auto difficulty = DifficultySystem::Instance()) time = static_cast<float>(difficulty->hintRechargeTime);
  const int segments = fluid ? fluid->ChildCount() : 0;
  for (int i = 0; i < segments; ++i) {
    const float seconds = *time / static_cast<float>(segments);
    LoadImage(i, seconds);
    co_await Seconds(seconds);
  }
  SetButtonInteractable(true);
}

// The registers

void HintSystem::RemoveItem(const std::string& name) { RemoveFirstNamed(*items, name); }
void HintSystem::RemoveSlot(const std::string& name) { RemoveFirstNamed(*slots, name); }
void HintSystem::RemoveZone(const std::string& name) { RemoveFirstNamed(*zones, name); }

// ZoneHint then passes these zones over unless the scene still has an available item.
void HintSystem::VisitedScene() {
  for (ZoneStruct& zone : *zones) {
    if (zone.scene == Scenes::ActiveName()) zone.visited = true;
  }
}

void HintSystem::UpdateScene(Ref<Object> obj) {
  if (!obj) return;
  for (ZoneStruct& zone : *zones) {
    if (zone.name == obj->Name()) zone.active = obj->IsActive();
  }
}

// The rest keep their order: with B named, A B C D becomes A C D B. ZoneHint takes the first zone
// that fits, so the moved one is reached only when no other does.
void HintSystem::SetLowPriorityZone(const std::string& name) {
  const auto found =
      std::ranges::find_if(*zones, [&](const ZoneStruct& zone) { return zone.name == name || zone.sceneToGo == name; });
  if (found != zones->end()) std::rotate(found, found + 1, zones->end());
}

void HintSystem::SetLowPriorityDummy(const std::string& dummyName) {
  // An index past the end puts it last, also among the roots of its scene.
  for (const Ref<Object>& dummy : DummiesNamed(dummyName)) dummy->SetSiblingIndex(std::numeric_limits<int>::max());
}

void HintSystem::SeHighPriorityDummy(const std::string& dummyName) {
  const std::vector<Ref<Object>> dummies = DummiesNamed(dummyName);
  if (!dummies.empty()) dummies.front()->SetSiblingIndex(0);
}

// Stricter than ItemsOnScene, which also counts locked entries and those whose component has gone.
// Reach is not asked here, so an item may be available and yet out of reach.
bool HintSystem::ItemsAvailable(const std::string& scene) {
  return std::ranges::any_of(
      *items, [&](const ItemStruct& entry) { return entry.item && entry.scene == scene && !entry.locked; });
}

bool HintSystem::ItemsOnScene(const std::string& scene) { return ItemsOnSceneCount(scene) > 0; }

int HintSystem::ItemsOnSceneCount(const std::string& scene) {
  return static_cast<int>(std::ranges::count(*items, scene, &ItemStruct::scene));
}

bool HintSystem::ZonesOnScene(const std::string& scene) { return ZonesOnSceneCount(scene) > 0; }

int HintSystem::ZonesOnSceneCount(const std::string& scene) {
  return static_cast<int>(
      std::ranges::count_if(*zones, [&](const ZoneStruct& zone) { return zone.active && zone.scene == scene; }));
}

bool HintSystem::DummiesOnScene(const std::string& /*scene*/) { return FindWithTag("Dummy") != nullptr; }

bool HintSystem::EmptyScene(const std::string& scene) { return !ItemsOnScene(scene) && !DummiesOnScene(scene); }

HintSystem::ZoneStruct HintSystem::ContainZone(const std::string& zone) {
  const auto found = std::ranges::find(*zones, zone, &ZoneStruct::name);
  return found != zones->end() ? *found : ZoneStruct{};
}

// Without a hud or an inventory the answer is kNoSlot too. SlotHint tests the x against it before
// it aims a trail at a slot.
float HintSystem::GetCoor(const std::string& item, bool firstCoor) {
  const auto hud = DesktopHud::Current();
  if (!hud || !hud->Inventory) return kNoSlot;
  for (const Ref<Object>& child : hud->Inventory->Children()) {
    const auto slot = child->Get<ItemSlotBehaviour>();
    if (slot && slot->item && slot->item->Name() == item) return firstCoor ? child->Position().x : child->Position().y;
  }
  return kNoSlot;
}

}  // namespace game

#include "engine/render/sprite_renderer.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/minigame.h"

namespace game {
namespace {

constexpr float kSwapDelay = 0.5f;

void Highlight(const Object& slot, bool on) {
  const auto glow = slot.ChildCount() > 1 ? slot.Child(1)->Get<SpriteRenderer>() : nullptr;
  if (!glow) return LogError("TQ: {} needs a highlight as its second child", slot.Path());
  glow->color = Color::kWhite.WithAlpha(on ? 1 : 0);
}

}  // namespace

/// The slots of a door. Two that are tapped trade places a moment later, until all are in order.
class TqEgypt03 : public Minigame {
 public:
  bool canPlay = true;
  /// Its children are the slots as they stand at first. The second child of each is its highlight.
  Ref<Object> slotsContainer;
  std::vector<Ref<Object>> slotsFinal;
  std::shared_ptr<AudioClip> swapSound, selectSound;

  bool CanPlay() const { return canPlay; }
  void SetCanPlay(bool allowed) { canPlay = allowed; }

  void SelectSlot(Ref<Object> slot);
  /// With the selected one.
  void SwitchPlaces(Ref<Object> slot);
  void CheckFinished();

 private:
  void OnStart() override;

  std::vector<Ref<Object>> slotsCurrent;
  Ref<Object> selected;
  RoutineHandle pendingSwap;
  Ref<TqSound> bgSound;
};

/// Passes taps on a slot to the door, once the scene has unlocked it.
class ChangableItemBehaviour : public Component {
 public:
  bool locked = true;

  void Unlock() { locked = false; }

 private:
  void OnPointerDown() override {
    const auto door = ComponentOf<TqEgypt03>(ObjectOf(Minigame::CurrentMinigame()));
    if (door && !locked) door->SelectSlot(&Owner());
  }
};

DESCRIBE(TqEgypt03, Minigame, FIELDS(canPlay, slotsFinal, slotsContainer, swapSound, selectSound), PROPERTIES(CanPlay),
         ACTIONS(SelectSlot, SwitchPlaces, CheckFinished));
DESCRIBE(ChangableItemBehaviour, Component, FIELDS(locked), ACTIONS(Unlock));

void TqEgypt03::OnStart() {
  bgSound = AddEffectsSound(*this);
  if (slotsContainer) slotsCurrent = slotsContainer->Children();
  if (slotsCurrent.size() != slotsFinal.size()) LogError("TQ: {} has not as many slots as its solution", Whereabouts());
}

void TqEgypt03::SelectSlot(Ref<Object> slot) {
  if (!canPlay || pendingSwap || !Contains(slotsCurrent, slot)) return;
  Highlight(*slot, true);
  bgSound->PlayAudio(selectSound);
  if (selected) {
    pendingSwap = After(kSwapDelay, [this, slot] { SwitchPlaces(slot); });
  } else {
    selected = slot;
  }
}

void TqEgypt03::SwitchPlaces(Ref<Object> slot) {
  if (!selected || !Contains(slotsCurrent, slot)) return;
  const Ref<Object> first = std::exchange(selected, nullptr);
  bgSound->PlayAudio(swapSound);

  const Vec3 place = first->Position();
  const Ref<Object> parent = first->Parent();
  first->SetPosition(slot->Position());
  first->SetParent(slot->Parent());
  slot->SetPosition(place);
  slot->SetParent(parent);

  Highlight(*first, false);
  Highlight(*slot, false);
  std::iter_swap(std::ranges::find(slotsCurrent, first), std::ranges::find(slotsCurrent, slot));
  CheckFinished();
}

void TqEgypt03::CheckFinished() {
  if (slotsCurrent != slotsFinal) return;
  LogInfo("TQ: Egypt 03 Doors finished");
  SetFinished(true);
}

}  // namespace game

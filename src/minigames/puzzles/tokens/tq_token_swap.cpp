/*
 * Moves tokens between slots by two taps. Select highlights a token and offers the empty
 * neighbouring slots through their events; the next tap always ends that selection, and Swap moves
 * the token only if the target is an empty neighbour. The twin on the mini panel jumps to its
 * place at once, while SwapCo glides the real token and then tests whether the puzzle is solved.
 * canSwap shuts out taps during a move and for good after the last one.
 */
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/chores/tokens.h"
#include "minigames/framework/sprites/tq_sprite_fader.h"

namespace game {

/// A tap selects a token, and a tap on an empty neighbouring slot moves it there. A token's first child is its
/// highlight.
class TqTokenSwap : public Component {
 public:
  struct Slot {
    Ref<Object> Item() const { return TokenIn(slot); }
    Ref<Object> VaItem() const { return TokenIn(vaSlot); }
    // A slot with no itemName is solved whatever it holds; otherwise the token's name has to
    // match.
    bool IsSolved() const { return itemName.empty() || (Item() && Item()->Name() == itemName); }

    /// `vaSlot` is its twin on the mini panel.
    Ref<Object> slot, vaSlot;
    /// The token that must end here; empty when it does not matter.
    std::string itemName;
    std::vector<Ref<Object>> neighbor;
    /// When the slot is offered as a target, and when that ends.
    std::vector<DelayedEvents> onEnable, onDisable;
  };

  std::vector<Slot> slot;
  float swapTime = 0.5f;
  std::vector<DelayedEvents> onSwapStart, onSwapEnd, onFinish;
  TqSound::Clip selectSound, deselectSound, swapSound;

 private:
  void OnStart() override;

  void OnClick(int index);
  void Select(int index);
  void Swap(const Slot& from, const Slot& to);
  Routine SwapCo(Ref<Object> token);
  void Play(const TqSound::Clip& clip) const;

  bool canSwap = false;
  // Index of the slot whose token is selected, or -1. It is set only for a slot that holds a
  // token.
  int selectedId = -1;
  /// The slots that are on offer.
  std::vector<int> indices;
  Ref<TqSound> tqSound;
};

DESCRIBE_RECORD(TqTokenSwap::Slot, FIELDS(slot, vaSlot, itemName, neighbor, onEnable, onDisable));
DESCRIBE(TqTokenSwap, Component,
         FIELDS(slot, swapTime, onSwapStart, onSwapEnd, onFinish, selectSound, deselectSound, swapSound));

void TqTokenSwap::OnStart() {
  OnPointerEach(*this, slot, PointerEvent::Down, [this](int i) { OnClick(i); }, &Slot::slot);
  canSwap = true;
  tqSound = AddEffectsSound(*this);
}

void TqTokenSwap::OnClick(int index) {
  if (!canSwap) return;
  if (selectedId < 0) return Select(index);
  // Tapping another token therefore does not select that one; it only drops the first, and a
  // further tap is needed.
  Swap(slot[std::exchange(selectedId, -1)], slot[index]);
}

void TqTokenSwap::Select(int index) {
  const Ref<Object> token = slot[index].Item();
  if (!token) return;
  Play(selectSound);
  if (const Ref<TqSpriteFader> highlight = TqSpriteFader::OnFirstChildOf(token)) highlight->FadeIn(true);
  selectedId = index;
  for (const Ref<Object>& neighbor : slot[index].neighbor) {
    const auto offered = std::ranges::find(slot, neighbor, &Slot::slot);
    // Neighbours that are missing from the list or already hold a token are not offered.
    if (offered == slot.end() || offered->Item()) continue;
    RunEvents(offered->onEnable);
    indices.push_back(static_cast<int>(offered - slot.begin()));
  }
}

void TqTokenSwap::Swap(const Slot& from, const Slot& to) {
  // Offers are withdrawn before the move is judged, so their events end on a refused tap too.
  // Taking the list out leaves it empty for the next selection.
  for (const int offered : std::exchange(indices, {})) RunEvents(slot[offered].onDisable);
  const Ref<Object> token = from.Item();
  if (const Ref<TqSpriteFader> highlight = TqSpriteFader::OnFirstChildOf(token)) highlight->FadeOut(true);
  const auto isTarget = [&](const Ref<Object>& neighbor) { return neighbor && neighbor->Name() == to.slot->Name(); };
  // Tapping the selected slot again ends here as well, because it still holds its token.
  if (to.Item() || std::ranges::none_of(from.neighbor, isTarget)) return Play(deselectSound);

  canSwap = false;
  RunEvents(onSwapStart);
  // The parent changes before the glide, so the target slot already counts as filled while the
  // token is on its way.
  PutToken(token, to.slot);
  PutToken(from.VaItem(), to.vaSlot);
  SettleTokensNow({to.vaSlot});
  StartRoutine(SwapCo(token));
}

Routine TqTokenSwap::SwapCo(Ref<Object> token) {
  BlockInput(true);
  Play(swapSound);
  co_await GlideLocal(token, Vec3(0), swapTime, {});
  BlockInput(false);

  // Decided before onSwapEnd runs. A solved layout is noticed only here, after a move, and never
  // at the start.
  canSwap = !std::ranges::all_of(slot, &Slot::IsSolved);
  RunEvents(onSwapEnd);
  if (!canSwap) RunEvents(onFinish);
}

void TqTokenSwap::Play(const TqSound::Clip& clip) const {
  if (clip) tqSound->PlayAudio(clip);
}

}  // namespace game

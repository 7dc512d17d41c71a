/*
 * Lets the player light dots in a given order, in several sets that progress independently. A
 * click is taken only while its set is idle, and starts one of two routines: one lights the right
 * dot, the other puts out the lit ones after a wrong dot. The list of lit dots is both the
 * progress through the order and the trail that the reset walks back. A full set has its colliders
 * switched off and its events run, and once all sets are full the closing events follow.
 */
#include "engine/physics/collider.h"
#include "minigames/framework/chores/motion.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/minigame.h"
#include "minigames/framework/sprites/tq_sprite_fader.h"

namespace game {

/// Several sets of dots, each to be lit in its own order. A wrong dot puts its set out again. The scene ends the
/// minigame, from `completeAllSequence`.
class TqGrowMinigame02 : public Minigame {
 public:
  struct SequenceForGrow {
    /// The dots in the order in which to tap them.
    std::vector<Ref<Object>> sequence;
    /// The parents of the dots and of their glows, which pair up by their places. All have faders.
    Ref<Object> dots, dotsGlow;
    EventList completedSequence, faultSequence;

    // False while a dot is being lit or the set is being reset, and for good once the set is
    // complete.
    bool canClick = true;
    /// The places of the lit dots, oldest first.
    std::vector<int> glowingDots;

    bool IsSound() const;
    bool IsComplete() const { return Count(glowingDots) >= Count(sequence); }
    Ref<TqSpriteFader> Dot(int index) const { return dots->Child(index)->Get<TqSpriteFader>(); }
    Ref<TqSpriteFader> Glow(int index) const { return dotsGlow->Child(index)->Get<TqSpriteFader>(); }
  };

  std::vector<SequenceForGrow> sequences;
  EventList completeAllSequence;

  void DisableSequenceButtons(int sequenceIndex) { SetButtons(sequenceIndex, false); }
  void EnableSequenceButtons(int sequenceIndex) { SetButtons(sequenceIndex, true); }
  // These two do nothing once all is complete.
  void DisableAllButtons() { SetAllButtons(false); }
  void EnableAllButtons() { SetAllButtons(true); }
  /// Turns it over in a second, to face away.
  void RotateObj(Ref<Object> obj) { StartRoutine(TurnTo(obj, Rotation::Euler({0, 180, 0}), 1)); }

 private:
  void OnStart() override;

  void SetDot(int numberIndex, int sequenceID);
  Routine SetDotCo(int numberIndex, int sequenceID);
  Routine ResetSequence(int sequenceID);
  void CompleteSequence(int sequenceID);
  void SetButtons(int sequenceIndex, bool on) const;
  void SetAllButtons(bool on) const;

  bool completed = false;
};

DESCRIBE_RECORD(TqGrowMinigame02::SequenceForGrow, FIELDS(sequence, dots, dotsGlow, completedSequence, faultSequence));
DESCRIBE(TqGrowMinigame02, Minigame, FIELDS(sequences, completeAllSequence),
         ACTIONS(DisableSequenceButtons, EnableSequenceButtons, DisableAllButtons, EnableAllButtons, RotateObj));

bool TqGrowMinigame02::SequenceForGrow::IsSound() const {
  // The parents and the glow count are checked before the loop, since Dot and Glow go straight to
  // a child by its place. Spare glows are allowed.
  if (sequence.empty() || !dots || !dotsGlow || dotsGlow->ChildCount() < dots->ChildCount()) return false;
  for (int i = 0; i < dots->ChildCount(); ++i) {
    if (!Dot(i) || !Glow(i)) return false;
  }
  return true;
}

void TqGrowMinigame02::OnStart() {
  for (int id = 0; id < Count(sequences); ++id) {
    if (sequences[id].IsSound()) {
      OnPointerEach(*this, sequences[id].dots->Children(), PointerEvent::Click,
                    [this, id](int dot) { SetDot(dot, id); });
    } else {
      // This set gets no click handlers, while the others still play. None of its dots can light,
      // so if it has an order, `completeAllSequence` does not run.
      LogError("TQ: {}: sequence {} needs an order, and a fading glow for each fading dot", Whereabouts(), id);
    }
  }
}

void TqGrowMinigame02::SetDot(int numberIndex, int sequenceID) {
  SequenceForGrow& set = sequences[sequenceID];
  // Takes the click and shuts the set in one step, so a second click during a fade is dropped. A
  // complete set stays shut, which keeps the index below in range: with two dots lit, sequence[2]
  // is awaited.
  if (!std::exchange(set.canClick, false)) return;
  const bool isNext = set.dots->Child(numberIndex) == set.sequence[set.glowingDots.size()];
  StartRoutine(isNext ? SetDotCo(numberIndex, sequenceID) : ResetSequence(sequenceID));
}

Routine TqGrowMinigame02::SetDotCo(int numberIndex, int sequenceID) {
  // This reference is held across the wait, so `sequences` must not be resized while a fade runs.
  SequenceForGrow& set = sequences[sequenceID];
  set.Dot(numberIndex)->FadeOut(false);
  set.Glow(numberIndex)->FadeIn(false);
  co_await Seconds(set.Glow(numberIndex)->fadeInDuration);

  SetColliderEnabled(set.dots->Child(numberIndex), false);
  set.glowingDots.push_back(numberIndex);
  set.canClick = !set.IsComplete();
  if (set.IsComplete()) CompleteSequence(sequenceID);
}

void TqGrowMinigame02::CompleteSequence(int sequenceID) {
  DisableSequenceButtons(sequenceID);
  sequences[sequenceID].completedSequence.Invoke();
  // Set before the closing events, so that they cannot turn the dots on again through
  // EnableAllButtons.
  completed = std::ranges::all_of(sequences, &SequenceForGrow::IsComplete);
  if (completed) completeAllSequence.Invoke();
}

Routine TqGrowMinigame02::ResetSequence(int sequenceID) {
  SequenceForGrow& set = sequences[sequenceID];
  set.faultSequence.Invoke();
  // Newest first, one at a time: three dots with fades of 0.5 seconds take 3 * (0.5 + 0.5) = 3
  // seconds. With none lit, the set opens again at once.
  for (; !set.glowingDots.empty(); set.glowingDots.pop_back()) {
    const int index = set.glowingDots.back();
    SetColliderEnabled(set.dots->Child(index), true);
    set.Glow(index)->FadeOut(false);
    co_await Seconds(set.Glow(index)->fadeOutDuration);
    set.Dot(index)->FadeIn(false);
    co_await Seconds(set.Dot(index)->fadeInDuration);
  }
  set.canClick = true;
}

// Switches every dot of the set, lit or not. An index out of range or a set without dots is passed
// over.
void TqGrowMinigame02::SetButtons(int sequenceIndex, bool on) const {
  if (!HasIndex(sequences, sequenceIndex) || !sequences[sequenceIndex].dots) return;
  for (const Ref<Object>& dot : sequences[sequenceIndex].dots->Children()) SetColliderEnabled(dot, on);
}

void TqGrowMinigame02::SetAllButtons(bool on) const {
  for (int i = 0; !completed && i < Count(sequences); ++i) SetButtons(i, on);
}

}  // namespace game

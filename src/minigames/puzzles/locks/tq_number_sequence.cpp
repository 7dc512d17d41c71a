/*
 * Runs a panel of buttons in one of two ways, chosen by haveDisplay in OnStart. With a display,
 * each press writes a number into the next place and FinishCheck compares the full row with
 * panelCombination. Without one, each press fades a button out and its glow in, and the pressed
 * buttons are compared with numberSequence. Both ways share canClick, which shuts out presses
 * while a light or a verdict is pending and stays false after a win, and both end in Wrong or Win.
 */
#include "minigames/puzzles/locks/tq_number_sequence.h"

#include "engine/media/audio_source.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/sprites/tq_sprite_fader.h"
#include "minigames/puzzles/locks/lock_face.h"

namespace game {
namespace {

constexpr float kCheckSeconds = 0.5f;

float Fade(const Ref<Object>& object, bool in) {
  const auto fader = ComponentOf<TqSpriteFader>(object);
  // Callers wait for the returned time, so without a fader there is no wait.
  if (!fader) return 0;
  in ? fader->FadeIn(false) : fader->FadeOut(false);
  return in ? fader->fadeInDuration : fader->fadeOutDuration;
}

void ShowInAll(const Ref<Object>& positions, const std::shared_ptr<Sprite>& picture) {
  if (!positions) return;
  for (const Ref<Object>& position : positions->Children()) {
    if (const auto renderer = position->Get<SpriteRenderer>()) renderer->sprite = picture;
  }
}

}  // namespace

DESCRIBE_RECORD(TqNumberSequence::TqNumbersOnWrongEvents, FIELDS(eventDelay, onWrongEvent));
DESCRIBE_RECORD(TqNumberSequence::TqNumbersCompletedEvents, FIELDS(eventDelay, completedEvent));
DESCRIBE(TqNumberSequence, Component,
         FIELDS(allowWrongInput, finishMinigame, finishDelay, numbersOnPanel, audioType, buttonSound, haveDisplay,
                numbersOnDisplay, numbersGraphics, panelCombination, numbersGlow, numberSequence, haveMiniPanel,
                numbersMiniPanel, numbersGraphicsMiniPanel, onWrongEvents, completedEvents));

void TqNumberSequence::OnCreate() { soundEffect = ClickSourceOf(*this, buttonSound); }

void TqNumberSequence::OnStart() {
  const bool hasAnswer = haveDisplay ? numbersOnDisplay && numbersOnDisplay->ChildCount() > 0 : !numberSequence.empty();
  // Stopping here leaves the buttons without entries; the code below needs a first display child
  // or a first sequence entry.
  if (!numbersOnPanel || !hasAnswer) return LogError("TQ: {} lacks its buttons, display or sequence", Whereabouts());
  haveDisplay ? SetUpDisplay() : SetUpSequence();
  if (const auto audio = AudioManager::Instance()) soundEffect->volume = audio->GetVolume(audioType);
}

// The code

void TqNumberSequence::SetUpDisplay() {
  defaultDisplayNum = PictureOf(numbersOnDisplay->Child(0));
  if (haveMiniPanel) defaultMiniDisplayNum = PictureOf(ChildAt(numbersMiniPanel, 0));
  finalNumber.assign(numbersOnDisplay->ChildCount(), -1);
  // The child's position is both the number entered and the index of its picture.
  for (int i = 0; i < numbersOnPanel->ChildCount(); ++i) {
    // A button with entries of its own is no digit.
    const Ref<Object> button = numbersOnPanel->Child(i);
    if (!button->Get<EventTrigger>())
      AddPointerEntry(button, PointerEvent::Down, this, [this, i] { DisplayNumberInsert(i); });
  }
}

void TqNumberSequence::DisplayNumberInsert(int number) {
  if (!canClick) return;
  soundEffect->Play();
  ShowPicture(ChildAt(numbersOnDisplay, currentNumIndex), numbersGraphics, number);
  if (haveMiniPanel) ShowPicture(ChildAt(numbersMiniPanel, currentNumIndex), numbersGraphicsMiniPanel, number);
  // The index moves on only after the pictures are set. With four places, the fourth press takes
  // it from 3 to 4, and 4 < 4 shuts the panel until FinishCheck is done.
  finalNumber[currentNumIndex++] = number;
  canClick = currentNumIndex < Count(finalNumber);
  if (!canClick) StartRoutine(FinishCheck());
}

Routine TqNumberSequence::FinishCheck() {
  BlockInput(true);
  co_await Seconds(kCheckSeconds);
  BlockInput(false);
  if (SpellsCode(finalNumber, panelCombination)) co_return Win();
  canClick = true;
  ResetNumbers();
  Wrong();
}

void TqNumberSequence::ResetNumbers() {
  std::ranges::fill(finalNumber, -1);
  ShowInAll(numbersOnDisplay, defaultDisplayNum);
  if (haveMiniPanel) ShowInAll(numbersMiniPanel, defaultMiniDisplayNum);
  currentNumIndex = 0;
}

// The sequence

void TqNumberSequence::SetUpSequence() {
  for (const Ref<Object>& button : numbersOnPanel->Children()) {
    AddPointerEntry(button, PointerEvent::Down, this, [this, button] { NumberClick(button); });
    // An index into numbersNormalList also picks the glow and the mini panel's child, so buttons
    // and glows have to pair up in the same order.
    if (button->Get<TqSpriteFader>()) numbersNormalList.push_back(button);
    const Ref<Object> glow = ChildAt(numbersGlow, button->SiblingIndex());
    if (ComponentOf<TqSpriteFader>(glow)) numbersClickedList.push_back(glow);
  }
}

void TqNumberSequence::NumberClick(const Ref<Object>& g) {
  if (!canClick || CheckIfClicked(g)) return;
  soundEffect->Play();
  canClick = false;
  StartRoutine(NumberOrder(g));
}

Routine TqNumberSequence::NumberOrder(Ref<Object> g) {
  if (const int index = IndexOf(numbersNormalList, g); index >= 0) {
    // The index stays in range, since a full entry either wins or is cleared. For A, B, C,
    // pressing A then C fails at once when wrong input is not allowed; otherwise C lights up too
    // and the third press decides.
    if (allowWrongInput || g == numberSequence[clickedInex.size()]) {
      co_await LightUp(index);
    } else {
      WrongSequence();
    }
  }
  if (clickedInex.size() == numberSequence.size()) {
    if (EntryIsTheSequence()) co_return Win();
    WrongSequence();
  }
  canClick = true;
}

Routine TqNumberSequence::LightUp(int index) {
  clickedInex.push_back(index);
  co_await Seconds(FadeButton(index, false));
  co_await Seconds(FadeGlow(index, true));
}

bool TqNumberSequence::EntryIsTheSequence() const {
  // Turns the stored indices back into buttons; a different length also counts as unequal.
  return std::ranges::equal(clickedInex, numberSequence, {}, [this](int index) { return numbersNormalList[index]; });
}

void TqNumberSequence::WrongSequence() {
  Wrong();
  for (; !clickedInex.empty(); clickedInex.pop_back()) {
    FadeGlow(clickedInex.back(), false);
    FadeButton(clickedInex.back(), true);
  }
}

float TqNumberSequence::FadeButton(int index, bool in) const {
  // Only the main button's time is returned, so the mini panel's fade is not waited for.
  if (haveMiniPanel) Fade(ChildAt(numbersMiniPanel, index), in);
  return Fade(numbersNormalList[index], in);
}

float TqNumberSequence::FadeGlow(int index, bool in) const {
  // In this mode numbersGraphicsMiniPanel holds the mini panel's glows; with a display it holds
  // the number pictures.
  if (haveMiniPanel) Fade(ChildAt(numbersGraphicsMiniPanel, index), in);
  return HasIndex(numbersClickedList, index) ? Fade(numbersClickedList[index], in) : 0;
}

// The outcome

void TqNumberSequence::Wrong() const {
  for (const auto& [delay, events] : onWrongEvents) DelayedEvents{delay, events}.Invoke();
}

void TqNumberSequence::Win() {
  for (const auto& [delay, events] : completedEvents) DelayedEvents{delay, events}.Invoke();
  if (finishMinigame) After(finishDelay, FinishMinigame);
}

}  // namespace game

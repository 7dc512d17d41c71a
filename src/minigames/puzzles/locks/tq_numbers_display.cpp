/*
 * Runs a combination lock whose digits are stepped up and down on a wheel of pictures. OnStart
 * hooks up the buttons and draws the starting values. After that a press goes through Step, which
 * changes one value, refreshes the hint, plays the click, redraws that digit and compares the
 * whole code. The panel, its small copies, the hint and the win are all worked out from the values
 * in ammountOfNumbers. OnCreate has to come first, as it fetches the sound and counts the pictures
 * that the other two rely on.
 */
#include "minigames/puzzles/locks/tq_numbers_display.h"

#include "engine/media/audio_source.h"
#include "engine/physics/collider.h"
#include "interaction/hints/hint_list.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/puzzles/locks/lock_face.h"
#include "story/audio/audio_manager_mobile.h"

namespace game {

DESCRIBE_RECORD(InputButtons, FIELDS(increaseButton, decreaseButton, numberImage, value));
DESCRIBE_RECORD(TqNumbersDisplay::TqNumbersCompletedEvents, FIELDS(eventDelay, completedEvent));
DESCRIBE(TqNumbersDisplay, Component,
         FIELDS(addNumbersToHint, audioSourceType, buttonSound, finishMinigame, finishDelay, numbersGraphics,
                customNumbersGraphics, customNumbersGraphicsList, ammountOfNumbers, panelCombination, completedEvents,
                additionalPanel, numbersMiniPanel, additionalNumbersMiniPanel, numbersGraphicsMiniPanel,
                numbersGraphicsAdditionalMiniPanel, customNumbersGraphicsMini, customNumbersGraphicsMiniList,
                numbersGlowMiniPanel),
         ACTIONS(IncreaseNumber, DecreaseNumber));

void TqNumbersDisplay::OnCreate() {
  soundEffect = ClickSourceOf(*this, buttonSound);
  // The number of pictures is the size of the wheel: ten children give the values 0 to 9. This
  // parent is needed even where each digit has pictures of its own, because OnStart gives up on a
  // count of 0.
  maxNumber = numbersGraphics ? numbersGraphics->ChildCount() : 0;
}

void TqNumbersDisplay::OnStart() {
  if (maxNumber == 0 || panelCombination.size() < ammountOfNumbers.size())
    return LogError("TQ: {} lacks its pictures or a digit of its code", Whereabouts());
  for (int i = 0; i < Count(ammountOfNumbers); ++i) {
    const InputButtons& digit = ammountOfNumbers[i];
    // The handlers take i by value, since the loop's variable is gone by the time of a click.
    if (digit.decreaseButton)
      AddPointerEntry(digit.decreaseButton, PointerEvent::Click, this, [this, i] { DecreaseNumber(i); });
    if (digit.increaseButton)
      AddPointerEntry(digit.increaseButton, PointerEvent::Click, this, [this, i] { IncreaseNumber(i); });
    // Draws the starting value, so the pictures set in the scene need not agree with it.
    CheckCombination(i);
  }
  SetHint();
  if (const auto audio = AudioManagerMobile::Instance()) soundEffect->volume = audio->GetVolume(audioSourceType);
}

void TqNumbersDisplay::Step(int index, int step) {
  if (MinigameIsPaused()) return;
  // The public methods pass on whatever index they are given, so it is checked before it reaches
  // the list.
  if (!HasIndex(ammountOfNumbers, index)) return LogError("TQ: {} has no digit {}", Whereabouts(), index);
  ammountOfNumbers[index].value = StepOnWheel(ammountOfNumbers[index].value, step, maxNumber);
  // Comes after the new value is stored, because the hint is chosen from the values. The step that
  // completes the code thereby takes the lock's buttons out of the hints before Win turns off
  // their colliders.
  SetHint();
  soundEffect->Play();
  CheckCombination(index);
}

void TqNumbersDisplay::CheckCombination(int id) {
  SetNumber(id);
  if (FirstWrongDigit() < 0) Win();
}

void TqNumbersDisplay::SetNumber(int id) const {
  const auto show = [&](const Ref<Object>& window, const Ref<Object>& shared, bool custom,
                        const std::vector<Ref<Object>>& own) {
    if (!window) return;
    // Leaves just this one window as it was. The digit's windows on the other panels are still
    // drawn.
    if (custom && !HasIndex(own, id)) return LogError("TQ: {} has no pictures for digit {}", Whereabouts(), id);
    ShowPicture(window, custom ? own[id] : shared, ammountOfNumbers[id].value);
  };
  show(ammountOfNumbers[id].numberImage, numbersGraphics, customNumbersGraphics, customNumbersGraphicsList);
  show(ChildAt(numbersMiniPanel, id), numbersGraphicsMiniPanel, customNumbersGraphicsMini,
       customNumbersGraphicsMiniList);
  // The second copy goes by the main panel's flag.
  show(ChildAt(additionalNumbersMiniPanel, id), numbersGraphicsAdditionalMiniPanel, customNumbersGraphics,
       customNumbersGraphicsMiniList);
}

int TqNumbersDisplay::FirstWrongDigit() const {
  for (int i = 0; i < Count(ammountOfNumbers); ++i) {
    // With the code 407 and the values 4, 1, 7 the answer is 1, the position of the wrong digit.
    // Characters of the code beyond the last digit are not looked at.
    if (ammountOfNumbers[i].value != DigitAt(panelCombination, i)) return i;
  }
  return -1;
}

std::vector<Ref<Object>> TqNumbersDisplay::Buttons() const {
  std::vector<Ref<Object>> buttons;
  for (const InputButtons& digit : ammountOfNumbers) {
    if (digit.increaseButton) buttons.push_back(digit.increaseButton);
    if (digit.decreaseButton) buttons.push_back(digit.decreaseButton);
  }
  return buttons;
}

void TqNumbersDisplay::SetHint() const {
  const auto hints = HintList::GetList();
  if (!addNumbersToHint || !hints) return;
  // Clears the buttons of all digits, as the one hinted before may belong to a digit that is now
  // right. At most one button is added back.
  for (const Ref<Object>& button : Buttons()) hints->RemoveFromHint(button);
  const int wrong = FirstWrongDigit();
  if (wrong < 0) return;

  // The values wrap, so either button gets there.
  const InputButtons& digit = ammountOfNumbers[wrong];
  const bool isAbove = digit.value > DigitAt(panelCombination, wrong);
  // A digit with a single button is hinted by that button, wherever its value lies. One without
  // buttons adds nothing.
  const bool increase = digit.increaseButton && (isAbove || !digit.decreaseButton);
  if (const Ref<Object> button = increase ? digit.increaseButton : digit.decreaseButton) hints->AddToHintFirst(button);
}

void TqNumbersDisplay::Win() const {
  for (const Ref<Object>& glow : numbersGlowMiniPanel) SetActiveIfSet(glow, true);
  for (const Ref<Object>& button : Buttons()) SetColliderEnabled(button, false);
  for (const auto& [delay, events] : completedEvents) DelayedEvents{delay, events}.Invoke();
  // The delay counts from the win, not from the end of the events above.
  if (finishMinigame) FinishMinigameAfter(finishDelay);
}

}  // namespace game

/*
 * Plays the lines of a dialogue in the box, with one routine for each line. A line waits for the
 * portrait set-up, empties both bubbles and types its text, while the two sides trade poses if the
 * speaker has changed. A tap arrives in NextLine, where `state` and `lineObjectAnimDone` decide
 * whether it is ignored, completes the text or asks the dialogue for the next line. SkipDialogue
 * fires what the unread lines still owe, and then closes the box before the cutscene is told.
 */
#include "story/dialogue/dialogue_object.h"

#include "core/localization/localization_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/enum_names.h"
#include "engine/text/utf8.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "story/cutscenes/cutscene_player.h"

namespace game {

DESCRIBE_RECORD(DialogueObject::Speaker, FIELDS(speakerObject, speakerLineObject, speakerLineTxt, speakerNameTxt,
                                                speakerImage, speakerFadeImage, inactiveImg));
DESCRIBE(DialogueObject, Component,
         FIELDS(dialogueSkipBtn, speaker1, speaker2, textPrintSpeed, skipBtnFadeInDuration, imageFadeDuration,
                bounceEffectScale, bounceEffectTime),
         ACTIONS(NextLine, SkipDialogue));

// The line is taken by value, because the routine goes on after the call that started it.
Routine DialogueObject::ShowLine(Dialogue::DialogueSequence line) {
  co_await Until([this] { return setupDone; });
  if (dialogue->eventObject) {
    for (const auto& event : dialogue->eventObject->At(line.eventsToTrigger)) event.FireLater(*this);
  }
  for (const Speaker* side : {&speaker1, &speaker2}) {
    if (side->speakerLineTxt) side->speakerLineTxt->SetText("");
    SetActiveIfSet(side->speakerLineObject, false);
    // A shrink ends by switching its bubble off, so one still running could hide the bubble that
    // this line opens.
    side->poseCoroutine.Stop();
  }
  for (const Dialogue::DialogueAnimTrigger& trigger : line.animationsList) StartRoutine(TriggerAnimation(trigger));

  const bool isSecond = twoSpeakers && line.speaker == Dialogue::Speakers::speaker2;
  Speaker& speaking = isSecond ? speaker2 : speaker1;
  Speaker& listening = isSecond ? speaker1 : speaker2;
  speaking.speakerLineObject->SetActive(true);
  UpdatePortrait(speaking, line);

  // True when the same side speaks again: no pose changes, and taps count at once. On the first
  // line `currentSpeaker` is null, so the poses animate and taps wait until ImageFadeIn sets the
  // flag.
  lineObjectAnimDone = std::exchange(currentSpeaker, &speaking) == &speaking;
  currentLine = Localized(line.textLocalizationKey, line.text);
  printingCoroutine = StartRoutine(PrintLine());
  if (lineObjectAnimDone) co_return;
  speaking.poseCoroutine = StartRoutine(ImageFadeIn(&speaking));
  listening.poseCoroutine = StartRoutine(ImageFadeOut(&listening, false));
}

Routine DialogueObject::PrintLine() {
  state = DialogueState::printing;
  // Cut by code point and not by byte, so an accented letter of two bytes takes one step and is
  // never sent half. An empty line goes straight to idle.
  const std::u32string characters = DecodeUtf8(currentLine);
  for (size_t shown = 1; shown <= characters.size(); ++shown) {
    co_await Seconds(textPrintSpeed);
    currentSpeaker->speakerLineTxt->SetText(EncodeUtf8(characters.substr(0, shown)));
  }
  state = DialogueState::idle;
}

Routine DialogueObject::TriggerAnimation(Dialogue::DialogueAnimTrigger trigger) {
  LogInfo("Triggering animation! {}", NameOf(trigger.character));
  co_await Seconds(trigger.delayTime);
  const Ref<SceneController> registry = SceneController::Instance();
  const auto* character = registry->GetCharacter(trigger.character);
  if (!character) co_return LogError("Animator is null!");
  // The parameter is applied in the callback of the reset, by which time the animator may be gone.
  registry->ResetAnimatorParameters(character, true, [trigger, animator = character->characterAnimator] {
    if (animator) trigger.ApplyTo(*animator);
  });
}

void DialogueObject::NextLine() {
  if (!dialogue || dialogue->resettingAnimations || !setupDone || !lineObjectAnimDone) return;
  if (state == DialogueState::idle) {
    // Further taps are ignored until ShowLine sets the flag anew for the next line.
    lineObjectAnimDone = false;
    return dialogue->NextLine();
  }
  // A stopped routine never reaches its own return to idle, so the state is set here.
  printingCoroutine.Stop();
  state = DialogueState::idle;
  currentSpeaker->speakerLineTxt->SetText(currentLine);
}

void DialogueObject::SkipDialogue() {
  // Close clears this link, so a repeated skip ends here.
  if (dialogue->dialogueObject.Get() != this) return;
  if (dialogueSkipBtn) dialogueSkipBtn->SetInteractable(false);
  dialogue->InvokeSkipEvents();
  dialogue->ResetAnimators();
  Close();
  CutscenePlayer::Instance()->SkipDialogue();
}

void DialogueObject::Close() {
  if (dialogue) dialogue->dialogueObject = nullptr;
  ReleaseInstance();
  Owner().SetActive(false);
  Destroy(&Owner());
}

void DialogueObject::CloseAny() {
  if (const auto box = Instance()) box->Close();
}

Routine DialogueObject::FadeInSkipButton() {
  if (!dialogueSkipBtn || !dialogueSkipBtn->Get<Image>()) co_return LogError("Dialogue skip button is null!");
  Image& image = *dialogueSkipBtn->Get<Image>();
  co_await Over(skipBtnFadeInDuration, [&](float t) { image.SetAlpha(t); }, kCutscenePace);
  dialogueSkipBtn->SetInteractable(true);
}

}  // namespace game

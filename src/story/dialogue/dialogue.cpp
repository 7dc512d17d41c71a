#include "story/dialogue/dialogue.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "story/cutscenes/cutscene_event_object.h"
#include "story/dialogue/dialogue_object.h"
#include "ui/hub/ui_manager_mobile.h"

namespace game {
namespace {

std::vector<SceneController::SceneCharacter> AnimatedIn(const std::vector<Dialogue::DialogueSequence>& lines) {
  std::vector<SceneController::SceneCharacter> found;
  std::set<SceneController::Characters> seen;
  const Ref<SceneController> registry = SceneController::Instance();
  for (const Dialogue::DialogueSequence& line : lines) {
    for (const Dialogue::DialogueAnimTrigger& trigger : line.animationsList) {
      if (!registry || !seen.insert(trigger.character).second) continue;
      if (const auto* character = registry->GetCharacter(trigger.character)) found.push_back(*character);
    }
  }
  return found;
}

}  // namespace

DESCRIBE_ENUM(Dialogue::Speakers, speaker1, speaker2);
DESCRIBE_ENUM(Dialogue::DialogueAnimTrigger::AnimParameter, Trigger, Boolean, Int, Float);
DESCRIBE_RECORD(Dialogue::Speaker,
                FIELDS(character, startSpeakerImage, speakerImageName, speakerAtlasAddress, flipImage, animateOnStart));
DESCRIBE_RECORD(Dialogue::DialogueAnimTrigger, FIELDS(delayTime, character, parameterType, triggerName, booleanName,
                                                      enabled, intName, intValue, floatName, floatValue));
DESCRIBE_RECORD(Dialogue::DialogueSequence,
                FIELDS(speaker, text, textLocalizationKey, speakerImage, speakerImageName, speakerAtlasAddress,
                       ResetAnimatorsAfter, animationsList, eventsToTrigger));
DESCRIBE(Dialogue, Asset, FIELDS(dialoguePrefab, speaker1, hasSecondSpeaker, speaker2, eventsObjectName, sequences));

void Dialogue::DialogueAnimTrigger::ApplyTo(Animator& animator) const {
  switch (parameterType) {
    case AnimParameter::Trigger:
      return animator.SetTrigger(triggerName);
    case AnimParameter::Boolean:
      return animator.SetBool(booleanName, enabled);
    case AnimParameter::Int:
      return animator.SetInt(intName, intValue);
    case AnimParameter::Float:
      return animator.SetFloat(floatName, floatValue);
  }
}

void Dialogue::Play() {
  LogInfo("Playing dialogue {}", Name());
  charactersList = AnimatedIn(sequences);
  currentSequenceIndex = -1;
  eventObject = CutsceneEventObject::Named(eventsObjectName);
  dialogueObject = Instantiate(dialoguePrefab, UIManagerMobile::Instance()->dialogueHolder)->Get<DialogueObject>();
  dialogueObject->dialogue = SharedAs<Dialogue>();
  dialogueObject->SetupSpeakers(speaker1, hasSecondSpeaker ? &speaker2 : nullptr);
  NextLine();
}

void Dialogue::NextLine() {
  if (!dialogueObject) return LogError("Dialogue object is null!");
  if (!SceneController::Instance()) return;
  resettingAnimations = true;
  if (currentSequenceIndex < 0 || !sequences.at(currentSequenceIndex).ResetAnimatorsAfter) return Continue();
  // A skip may close the box before the animators are done. While the box exists, it keeps this dialogue alive.
  ResetAnimators([this, box = dialogueObject] {
    if (box && box == dialogueObject) Continue();
  });
}

void Dialogue::Continue() {
  resettingAnimations = false;
  if (++currentSequenceIndex < Count(sequences)) return dialogueObject->PlayLine(sequences[currentSequenceIndex]);
  LogInfo("Dialogue finished null!");
  dialogueObject->Close();
  CutsceneStep::Report();
}

void Dialogue::InvokeSkipEvents() { InvokeSkipEventsFrom(currentSequenceIndex + 1); }

void Dialogue::InvokeSkipEventsFrom(int firstLine) {
  if (!eventObject) eventObject = CutsceneEventObject::Named(eventsObjectName);
  for (int i = std::max(firstLine, 0); eventObject && i < Count(sequences); ++i) {
    eventObject->FireSkipped(sequences[i].eventsToTrigger);
  }
}

void Dialogue::ResetAnimators(std::function<void()> then) const {
  SceneController::Instance()->ResetAnimatorParameters(charactersList, true, std::move(then));
}

}  // namespace game

/*
 * Works out in advance what the scene must look like at the end of each skippable part, and puts
 * it in that state when a skip comes. GetSkipData walks the steps in order and folds their camera,
 * character and item results into the current part, later steps overriding earlier ones.
 * ApplySkipData then restores one part, fires the events of the steps passed over and moves
 * currentSequenceIndex. GetSkipData has to run first, while the scene still stands as the play
 * finds it, since starting places and animation states are read from it.
 */
#include "story/cutscenes/cutscene.h"

#include "core/camera/camera_controller.h"
#include "core/map/character_movement_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "story/cutscenes/cutscene_event_object.h"
#include "story/cutscenes/cutscene_sequence.h"
#include "story/dialogue/dialogue.h"

namespace game {
namespace {

using CharacterData = Cutscene::SkipData::SkipCharacterData;
using ItemData = Cutscene::SkipData::SkipItemData;

/// The list's first element that fits, or else a new one.
template <class T, class Fits>
T& FindOrAdd(std::vector<T>& list, Fits fits) {
  // The returned reference holds only until the list next grows.
  const auto found = std::ranges::find_if(list, fits);
  return found != list.end() ? *found : list.emplace_back();
}

// Gives an empty list when there is no animator, so nothing is replayed later.
std::vector<int32_t> CurrentStates(const Ref<Animator>& animator) {
  std::vector<int32_t> states;
  for (int layer = 0; animator && layer < animator->LayerCount(); ++layer)
    states.push_back(animator->CurrentState(layer)->hash);
  return states;
}

void EndAtMarker(CharacterData& data, const std::string& markerName, bool facing) {
  const Ref<Object> marker = SceneController::Instance()->GetMarker(markerName);
  // A missing marker leaves the position and rotation recorded so far.
  if (!marker) return;
  data.position = marker->Position();
  if (facing) data.rotation = marker->WorldRotation();
}

}  // namespace

DESCRIBE_ENUM(Cutscene::SequenceType, Camera, Dialogue, Character, BlackScreen, Building);
DESCRIBE_RECORD(Cutscene::Task, FIELDS(dayID, taskID));
DESCRIBE(Cutscene, Asset,
         FIELDS(skipWaitDuration, blackScreenPrefab, cutsceneFocusDuration, eventsObjectName, activateTask,
                taskToActivate, sequences));

void Cutscene::GetSkipData() {
  actingCharacters.clear();
  cutsceneSkipDataList = {{}};
  for (int i = 0; i <= LastIndex(); ++i) {
    SkipData& part = cutsceneSkipDataList.back();
    part.endIndex = i;
    if (sequences[i]->ClosesPart()) {
      // The new part inherits the camera but no characters or items. With steps 0 to 4 and step 2
      // closing, the parts end at 2 and 4, and the data of step 2 goes into the second part.
      cutsceneSkipDataList.push_back({.cameraPos = part.cameraPos, .cameraZoom = part.cameraZoom, .endIndex = i});
      LogError("{} &&&--- {}", Count(cutsceneSkipDataList) - 1, i);
    }
    // Calls back() again because push_back may have moved the list and left `part` dangling.
    EnterSequenceData(*sequences[i], cutsceneSkipDataList.back());
  }
  skipToken = 0;
}

void Cutscene::EnterSequenceData(const CutsceneSequence& sequence, SkipData& skipData) {
  if (sequence.Is(SequenceType::Character)) return EnterCharacterData(sequence, skipData);
  const Ref<CameraController> camera = CameraController::Instance();
  if (!sequence.Is(SequenceType::Camera) || !camera) return;
  const CutsceneSequence::CutsceneCamera& move = sequence.cameraSettings;
  // The height stays the camera's own; a move sets only x and z.
  skipData.cameraPos = {move.cameraEndPos.x, camera->Owner().Position().y, move.cameraEndPos.z};
  if (move.zoomCamera) skipData.cameraZoom = move.cameraEndZoom;
}

void Cutscene::EnterCharacterData(const CutsceneSequence& sequence, SkipData& skipData) {
  const CutsceneSequence::CutsceneCharacter& act = sequence.characterSettings;
  const auto* actor = SceneController::Instance()->GetCharacter(act.character);
  if (!actor || !actor->characterObject) return;
  if (!Contains(actingCharacters, actor->characterObject)) actingCharacters.push_back(actor->characterObject);
  if (act.holdItem) {
    // One entry for each item in a part: a later step that holds the same item replaces the
    // earlier hold.
    FindOrAdd(skipData.items, [&](const ItemData& item) { return item.itemToHold == act.itemToHold; }) = {
        act.itemToHold, act};
  }

  CharacterData& data = FindOrAdd(skipData.characters, [&](const CharacterData& each) {
    return each.character.characterObject == actor->characterObject;
  });
  // A fresh entry has no character object yet, which is how the first step of a character in this
  // part is told from later ones.
  const bool isNew = !data.character.characterObject;
  if (isNew) data = {.character = *actor, .startingAnimationStates = CurrentStates(actor->characterAnimator)};
  // Only one of these applies, with walking before teleporting before facing. A later step that
  // sets none of them must not overwrite the marker an earlier step recorded, so the present place
  // is taken only for a new entry.
  if (act.walkTo) {
    EndAtMarker(data, act.walkToMarker, act.faceWalkToMarker);
  } else if (act.teleport) {
    EndAtMarker(data, act.teleportMarker, act.faceTeleportMarker);
    if (isNew && !data.position) LogError("Marker not found: {}", act.teleportMarker);
  } else if (act.face) {
    EndAtMarker(data, act.faceMarker, true);
  } else if (isNew) {
    data.position = actor->characterObject->Owner().Position();
    data.rotation = actor->characterObject->Owner().WorldRotation();
  }
  // The last trigger allowed in a skip wins; a step without one keeps the earlier trigger.
  if (act.playAnimation && act.triggerInSkip) data.animationTrigger = act.triggerName;
}

bool Cutscene::IsSkipAnimationTriggered(const CharacterData& characterData) const {
  // Searches all parts, not just the one being restored, so a character triggered in any of them
  // is not put back to its starting animation.
  return std::ranges::any_of(cutsceneSkipDataList, [&](const SkipData& part) {
    return std::ranges::any_of(part.characters, [&](const CharacterData& other) {
      return other.character.characterObject == characterData.character.characterObject &&
             !other.animationTrigger.empty();
    });
  });
}

bool Cutscene::ApplySkipData(const SkipData& skipData) {
  if (const auto camera = CameraController::Instance()) {
    if (skipData.cameraPos != Vec3(0)) camera->SetPosition(skipData.cameraPos);
    if (skipData.cameraZoom != 0) camera->orthoCamera->size = skipData.cameraZoom;
  }
  for (const ItemData& item : skipData.items)
    item.hold.RestoreItem(SceneController::Instance()->GetItem(item.itemToHold));
  for (const CharacterData& character : skipData.characters) RestoreCharacter(character);

  // A choice of building is offered even when nothing follows it.
  const int end = skipData.endIndex;
  const bool goesOn = end < LastIndex() || sequences.at(end)->Is(SequenceType::Building);
  // When the play goes on, the closing step is left to run. With parts ending at 2 and 4 and step
  // 0 current, skipping the first fires the events of step 1 and leaves the index at 1, so step 2
  // is next. Skipping the last from step 2 fires 3 and 4 and returns false, unless step 4 is a
  // building choice.
  const int lastPassed = goesOn ? end - 1 : end;
  for (int i = currentSequenceIndex + 1; i <= lastPassed; ++i) FireSkippedEvents(*sequences[i]);
  currentSequenceIndex = lastPassed;
  return goesOn;
}

void Cutscene::RestoreCharacter(const CharacterData& data) const {
  const Ref<CharacterMovementController> mover = data.character.characterObject;
  const Ref<Animator> animator = data.character.characterAnimator;
  if (!mover) return;
  if (data.position) mover->Owner().SetPosition(*data.position);
  if (data.rotation) mover->Owner().SetRotation(*data.rotation);
  mover->Halt();
  if (!animator) return;

  const Ref<SceneController> registry = SceneController::Instance();
  if (!data.animationTrigger.empty()) {
    // The trigger is copied and the mover tested again, since the callback may run after this call
    // has returned.
    registry->ResetAnimatorParameters(&data.character, true, [mover, animator, trigger = data.animationTrigger] {
      if (mover) mover->TriggerAnimation(trigger, animator);
    });
  } else if (!IsSkipAnimationTriggered(data)) {
    registry->ResetAnimatorParameters(&data.character, false);
    for (int layer = 0; layer < Count(data.startingAnimationStates); ++layer) {
      animator->Play(data.startingAnimationStates[layer], layer, SceneController::kNearClipEnd);
    }
  }
}

void Cutscene::FireSkippedEvents(const CutsceneSequence& sequence) const {
  if (eventObject) eventObject->FireSkipped(sequence.eventSettings.eventsToTrigger);
  // A dialogue step has events of its own, fired from its beginning besides those in the step's
  // settings.
  if (Dialogue* dialogue = sequence.GetDialogue()) dialogue->InvokeSkipEventsFrom(0);
}

float Cutscene::WrapAngle(float angle) {
  // The remainder keeps the sign of the angle: 550 leaves 190 and becomes -170, while -550 leaves
  // -190 and is returned as it is.
  const float turn = std::fmod(angle, 360.f);
  return turn > 180 ? turn - 360 : turn;
}

}  // namespace game

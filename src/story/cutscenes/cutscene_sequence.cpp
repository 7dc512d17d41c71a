#include "story/cutscenes/cutscene_sequence.h"

#include "story/dialogue/dialogue.h"

namespace game {

DESCRIBE_RECORD(CutsceneSequence::CutsceneCamera, FIELDS(cameraStartPos, cameraEndPos, cameraMoveDuration, zoomCamera,
                                                         cameraStartZoom, cameraEndZoom, cameraZoomDuration));
DESCRIBE_RECORD(CutsceneSequence::CutsceneDialogue, FIELDS(dialogue));
DESCRIBE_RECORD(CutsceneSequence::CutsceneCharacter,
                FIELDS(dontResetMovement, playAnimation, triggerName, triggerInSkip, walkTo, movePace, walkToMarker,
                       faceWalkToMarker, face, faceMarker, teleport, teleportMarker, faceTeleportMarker, itemToHold),
                ITEM_HOLD_FIELDS);
DESCRIBE_RECORD(CutsceneSequence::CutsceneBlackScreen,
                FIELDS(fadeInDuration, idleDuration, fadeOutDuration, blackScreenText, textLocalization, isEndOfDay));
DESCRIBE_RECORD(CutsceneSequence::CutsceneBuilding, FIELDS(buildingID));
DESCRIBE_RECORD(CutsceneSequence::CutsceneEvent, FIELDS(eventsToTrigger));
DESCRIBE(CutsceneSequence, Asset,
         FIELDS(startDelay, setSequenceDuration, sequenceDuration, sequenceType, cameraSettings, dialogueSettings,
                characterSettings, blackScreenSettings, buildingSettings, eventSettings));

bool CutsceneSequence::ClosesPart() const {
  return Is(Cutscene::SequenceType::Building) ||
         (Is(Cutscene::SequenceType::BlackScreen) && blackScreenSettings.isEndOfDay);
}

}  // namespace game

#pragma once

#include "story/cutscenes/cutscene.h"

namespace game {

class Dialogue;

/// One step of a cutscene. Only the settings of its own kind are read, and its events. Times are scaled seconds.
class CutsceneSequence : public Asset {
 public:
  struct CutsceneCamera {
    /// Zero, here and for the first zoom, starts from where the camera is.
    Vec3 cameraStartPos{0};
    Vec3 cameraEndPos{0};
    float cameraMoveDuration = 0;
    bool zoomCamera = false;
    float cameraStartZoom = 0;
    float cameraEndZoom = 0;
    float cameraZoomDuration = 0;
  };

  struct CutsceneDialogue {
    std::shared_ptr<Dialogue> dialogue;
  };

  /// Besides holding an item, the character does the first of these that is set: walk, face, teleport, animation.
  struct CutsceneCharacter : ItemHold {
    bool dontResetMovement = false;
    bool playAnimation = false;
    std::string triggerName;
    /// A skip plays the animation too.
    bool triggerInSkip = false;
    bool walkTo = false;
    SceneController::SceneCharacter::MovePace movePace = SceneController::SceneCharacter::MovePace::walk;
    std::string walkToMarker;
    bool faceWalkToMarker = false;
    bool face = false;
    std::string faceMarker;
    bool teleport = false;
    std::string teleportMarker;
    bool faceTeleportMarker = false;
    std::string itemToHold;
  };

  struct CutsceneBlackScreen {
    float fadeInDuration = 0;
    float idleDuration = 0;
    float fadeOutDuration = 0;
    std::string blackScreenText;
    /// The text's key.
    std::string textLocalization;
    bool isEndOfDay = false;
  };

  struct CutsceneBuilding {
    int buildingID = 0;
  };

  struct CutsceneEvent {
    /// Positions in the list of the cutscene's event object.
    std::vector<int> eventsToTrigger;
  };

  float startDelay = 0;
  /// The next step begins after `sequenceDuration`, not when this one is done. Dialogues and buildings ignore it.
  bool setSequenceDuration = false;
  float sequenceDuration = 0;
  Cutscene::SequenceType sequenceType = Cutscene::SequenceType::Camera;
  CutsceneCamera cameraSettings;
  CutsceneDialogue dialogueSettings;
  CutsceneCharacter characterSettings;
  CutsceneBlackScreen blackScreenSettings;
  CutsceneBuilding buildingSettings;
  CutsceneEvent eventSettings;

  bool Is(Cutscene::SequenceType type) const { return sequenceType == type; }
  /// Null for a step of another kind.
  Dialogue* GetDialogue() const {
    return Is(Cutscene::SequenceType::Dialogue) ? dialogueSettings.dialogue.get() : nullptr;
  }
  bool ClosesPart() const;
};

}  // namespace game

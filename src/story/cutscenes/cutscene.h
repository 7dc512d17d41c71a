#pragma once

#include "core/map/scene_controller.h"
#include "story/cutscenes/item_hold.h"

namespace game {

class CutsceneSequence;

/// A scene of the story on the map: a list of steps, and what must be true when they are skipped.
///
/// The player may not skip a building choice or the end of a day, so these cut a cutscene into parts. A skip restores
/// the end of the current part and goes on with the step that closes it.
class Cutscene : public Asset {
 public:
  enum class SequenceType { Camera, Dialogue, Character, BlackScreen, Building };

  struct Task {
    int dayID = 1;
    int taskID = 1;
  };

  /// The state at the end of one part.
  struct SkipData {
    struct SkipCharacterData {
      SceneController::SceneCharacter character;
      /// What no step sets stays as the skip finds it.
      std::optional<Vec3> position;
      std::optional<Rotation> rotation;
      std::string animationTrigger;
      /// For each layer of the animator, its state when the play began.
      std::vector<int32_t> startingAnimationStates;
    };

    struct SkipItemData {
      std::string itemToHold;
      ItemHold hold;
    };

    /// Zero leaves the camera alone.
    Vec3 cameraPos{0};
    float cameraZoom = 0;
    std::vector<SkipCharacterData> characters;
    std::vector<SkipItemData> items;
    /// The step that closes the part, or else the last of the cutscene.
    int endIndex = 0;
  };

  /// Seconds before the skip button shows.
  float skipWaitDuration = 2;
  Ref<Object> blackScreenPrefab;
  /// Seconds between its end and the next task.
  float cutsceneFocusDuration = 1;
  std::string eventsObjectName;
  /// Otherwise the story is "to be continued".
  bool activateTask = true;
  Task taskToActivate;
  std::vector<std::shared_ptr<CutsceneSequence>> sequences;

  // Of the current play
  Ref<CutsceneEventObject> eventObject;
  int currentSequenceIndex = -1;
  bool isFirstCutscene = false;
  bool isDayFinish = false;
  std::vector<Ref<CharacterMovementController>> actingCharacters;
  std::vector<SkipData> cutsceneSkipDataList;
  /// The current part. A step that began under another token can no longer advance the play.
  int skipToken = 1;

  /// Within 360 degrees either way, keeping its sign, and no more than 180 when it is positive: 190 gives -170, -190
  /// stays, 540 gives 180.
  static float WrapAngle(float angle);

  int LastIndex() const { return Count(sequences) - 1; }
  /// Cuts the parts, from the scene as it is now.
  void GetSkipData();
  void AdvanceSkipToken() { skipToken = std::min(skipToken + 1, Count(cutsceneSkipDataList) - 1); }
  /// Restores the end of a part and fires the events of the steps passed over. Answers whether a step is left to run;
  /// it is then the next one.
  bool ApplySkipData(const SkipData& skipData);

 private:
  void EnterSequenceData(const CutsceneSequence& sequence, SkipData& skipData);
  void EnterCharacterData(const CutsceneSequence& sequence, SkipData& skipData);
  bool IsSkipAnimationTriggered(const SkipData::SkipCharacterData& characterData) const;
  void RestoreCharacter(const SkipData::SkipCharacterData& data) const;
  void FireSkippedEvents(const CutsceneSequence& sequence) const;
};

}  // namespace game

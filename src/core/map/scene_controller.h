#pragma once

#include "core/game.h"

namespace game {

class CharacterMovementController;
class CutsceneEventObject;
class TqMapObject;

/// The registry of a scene: it finds markers, items, event objects and characters by name, and keeps the map's
/// characters and what they carry in the profile. In a desktop scene it also moves between the two views.
class SceneController : public Component, public Single<SceneController> {
 public:
  enum class Characters {
    Vessa,
    Torvin,
    Quenna,
    Dravenko,
    ScheriffBrann,
    Tibba,
    Mark,
    Elvetta,
    Cat,
    Dog,
    Racoon,
    Mouse,
    Birds
  };

  struct SceneCharacter {
    enum class HoldBone { leftHand, rightHand, backBone };
    enum class MovePace { walk, run };

    Ref<Object> Bone(HoldBone bone) const;

    Characters character = Characters::Vessa;
    Ref<CharacterMovementController> characterObject;
    Ref<Animator> characterAnimator;
    Ref<Object> rightHandBone;
    Ref<Object> leftHandBone;
    Ref<Object> backBone;
    /// As dialogues show it.
    std::string characterName;
    std::string nameLocalizationKey;
    std::string movementAnimationTrigger;
    /// The animator's state for standing and walking.
    std::string movementState = "Movement";
    Ref<Object> startMarker;
  };

  /// A clip that is only to be shown as having played is entered at this fraction.
  static constexpr float kNearClipEnd = 0.9f;

  /// A story scene, which gathers what lies under its three holders. Otherwise it is a desktop room.
  bool isKeyholt = false;
  /// The map.
  bool isMainScene = false;
  std::vector<SceneCharacter> characters;
  Ref<Object> markersHolder;
  Ref<Object> itemsHolder;
  Ref<Object> eventsHolder;

  std::vector<Ref<VideoPlayer>> videos;
  bool isDoubleWindowScene = false;
  Ref<ClipPlayer> windowAnimation;
  std::shared_ptr<AnimationClip> animationClipUp;
  std::shared_ptr<AnimationClip> animationClipDown;
  Ref<Object> buttonExitDown;
  Ref<Object> buttonExitUp;
  Ref<Object> buttonFrameDown;
  Ref<Object> buttonFrameUp;
  Ref<Object> exitDetector;

  std::vector<Ref<Object>> markersList;
  std::vector<Ref<Object>> itemsList;
  std::vector<Ref<CutsceneEventObject>> cutsceneEventsList;
  std::vector<Ref<TqMapObject>> mapObjectsList;
  /// The map objects that are in the middle of a load or save.
  std::vector<Ref<TqMapObject>> savingObjectsList;
  /// LoadData is done.
  bool loaded = false;

  /// The lower of the two views is shown.
  static inline PerRun<bool> bottom;

  // Each logs an error and gives none when nothing fits. Only a character's name is compared with regard to case.
  Ref<Object> GetMarker(const std::string& markerName) const;
  Ref<Object> GetItem(const std::string& itemName) const;
  Ref<CutsceneEventObject> GetCutsceneEvent(const std::string& objectName) const;
  const SceneCharacter* GetCharacter(Characters character) const;
  const SceneCharacter* GetCharacter(const std::string& character) const;
  const SceneCharacter* GetCharacter(Ref<CharacterMovementController> character) const;

  /// In all loaded scenes, active or not.
  template <class T>
  static std::vector<Ref<T>> FindAllObjects() {
    return FindAll<T>(Inactive::Include);
  }
  void GetAllMapObjects();
  void LocalizeCharNames();

  // These read and change the profile in memory; saving it is the caller's business.

  /// Restores the characters and the map objects.
  void LoadData();
  /// Gives the characters back what they were carrying.
  void LoadMapItems();
  /// With a null `character` the item has been put down.
  static void SaveMapItem(Ref<Object> item, const SceneCharacter* character, SceneCharacter::HoldBone bone);
  void SaveAllCharacters() const;
  void SaveAllMapObjects() const;

  /// Clears the animators' triggers before a scripted move, waits a moment and, with `triggerMovement`, returns them to
  /// their movement state. Null stands for a character without an animator.
  void ResetAnimatorParameters(const SceneCharacter* character, bool triggerMovement,
                               std::function<void()> onFinishFunction = {});
  void ResetAnimatorParameters(std::vector<SceneCharacter> charactersList, bool triggerMovement,
                               std::function<void()> onFinishFunction = {});
  /// The same, for a caller that waits.
  static Routine ResetAnimator(SceneCharacter character, bool triggerMovement,
                               std::function<void()> onFinishFunction = {});
  static Routine ResetAnimators(std::vector<SceneCharacter> charactersList, bool triggerMovement,
                                std::function<void()> onFinishFunction = {});

  static void StartTutorial(const std::string& tutorialName);
  static void TriggerNextTutorialSequence();
  /// Leaves a scene that was loaded on top of another.
  static void OnExit();
  void OnButtonDown();
  void OnButtonUp();

 private:
  void OnCreate() override;

  void GatherFromHolders();
  void SetUpRoom();
  void ShowView(bool lower);
  void RestoreCharacters() const;
  void ForgetStoredMap() const;
};

}  // namespace game

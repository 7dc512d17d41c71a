#pragma once

#include "core/map/scene_controller.h"
#include "engine/content/loads.h"

namespace engine {
class Atlas;
}

namespace game {

class DialogueObject;

/// The lines that one or two characters speak in a step of a cutscene.
class Dialogue : public Asset {
 public:
  enum class Speakers { speaker1, speaker2 };

  struct Speaker {
    SceneController::Characters character = SceneController::Characters::Vessa;
    /// The first portrait: this picture, or else the one of that name in the atlas.
    std::shared_ptr<Sprite> startSpeakerImage;
    std::string speakerImageName;
    AssetAddress<Atlas> speakerAtlasAddress;
    bool flipImage = false;
    /// Shrinks to the listening pose at the start, and does not simply appear in it.
    bool animateOnStart = true;
  };

  /// Sets one parameter of a character's animator on the map.
  struct DialogueAnimTrigger {
    enum class AnimParameter { Trigger, Boolean, Int, Float };

    float delayTime = 0;
    SceneController::Characters character = SceneController::Characters::Vessa;
    AnimParameter parameterType = AnimParameter::Trigger;
    std::string triggerName;
    std::string booleanName;
    bool enabled = false;
    std::string intName;
    int intValue = 0;
    std::string floatName;
    float floatValue = 0;

    void ApplyTo(Animator& animator) const;
  };

  /// One line.
  struct DialogueSequence {
    Speakers speaker = Speakers::speaker1;
    std::string text;
    std::string textLocalizationKey;
    /// A new portrait, chosen as for the speaker. With neither, the portrait stays.
    std::shared_ptr<Sprite> speakerImage;
    std::string speakerImageName;
    AssetAddress<Atlas> speakerAtlasAddress;
    bool ResetAnimatorsAfter = true;
    std::vector<DialogueAnimTrigger> animationsList;
    /// Positions in the list of the event object.
    std::vector<int> eventsToTrigger;
  };

  /// The box; its root carries a DialogueObject.
  Ref<Object> dialoguePrefab;
  Speaker speaker1;
  bool hasSecondSpeaker = false;
  Speaker speaker2;
  std::string eventsObjectName;
  std::vector<DialogueSequence> sequences;

  // Of the current play
  Ref<CutsceneEventObject> eventObject;
  int currentSequenceIndex = -1;
  /// None when it is not being played.
  Ref<DialogueObject> dialogueObject;
  /// It is between two lines.
  bool resettingAnimations = false;

  void Play();
  /// Past the last line, the box closes and the cutscene goes on.
  void NextLine();
  /// Fires, at once, the skip events of the lines after the current one. A dialogue that has been read to its end
  /// has none left, until it is played again.
  void InvokeSkipEvents();
  /// The same from that line on, as for a step that a skip passes over whole.
  void InvokeSkipEventsFrom(int firstLine);
  /// Returns the characters that its lines animate to their movement states.
  void ResetAnimators(std::function<void()> then = {}) const;

 private:
  void Continue();

  std::vector<SceneController::SceneCharacter> charactersList;
};

}  // namespace game

#pragma once

#include "story/cutscenes/cutscene_step.h"
#include "story/dialogue/dialogue.h"

namespace game {

class SpriteAddressable;

/// The box in which a dialogue is shown: two speakers with portraits, and a line that is typed out.
class DialogueObject : public Component, public Single<DialogueObject> {
 public:
  enum class DialogueState { idle, printing };

  /// One side of the box.
  struct Speaker {
    Ref<Object> speakerObject;
    /// The bubble, and the label in it.
    Ref<Object> speakerLineObject;
    Ref<Text> speakerLineTxt;
    Ref<Text> speakerNameTxt;
    /// The portrait. With a SpriteAddressable beside it, it can be taken from an atlas.
    Ref<Image> speakerImage;
    /// The old portrait, while it fades away over the new one.
    Ref<Image> speakerFadeImage;
    /// Its scale is the listening pose.
    Ref<Image> inactiveImg;

    /// The speaking pose.
    Vec3 startScale{1};
    AssetAddress<Atlas> atlasReference;
    Loading<std::shared_ptr<Atlas>> handle;
    RoutineHandle imageFadeCoroutine;
    RoutineHandle poseCoroutine;
  };

  Ref<Button> dialogueSkipBtn;
  Speaker speaker1;
  Speaker speaker2;
  /// Seconds for each character of a line.
  float textPrintSpeed = 0.1f;
  float skipBtnFadeInDuration = 0.5f;
  /// Seconds in which a portrait grows or shrinks. It grows too far by `bounceEffectScale`, and then settles.
  float imageFadeDuration = 0.5f;
  float bounceEffectScale = 0.2f;
  float bounceEffectTime = 0.2f;

  std::shared_ptr<Dialogue> dialogue;
  DialogueState state = DialogueState::idle;

  /// `second` is null for a monologue.
  void SetupSpeakers(const Dialogue::Speaker& first, const Dialogue::Speaker* second);
  void PlayLine(const Dialogue::DialogueSequence& sequence) { StartRoutine(ShowLine(sequence)); }
  /// The player's tap: completes the line, or goes on when it is complete.
  void NextLine();
  void SkipDialogue();
  /// Ends the dialogue without telling the cutscene. Events that are still waiting are dropped.
  void Close();
  static void CloseAny();

  /// Points `spriteAddressable` at a picture of an atlas and, unless `dontLoad`, shows that.
  static void LoadAddressableImage(const std::string& atlasReference, const std::string& imageName,
                                   SpriteAddressable& spriteAddressable, bool dontLoad);

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::Replace); }

  Routine ShowLine(Dialogue::DialogueSequence line);
  Routine PrintLine();
  static Routine TriggerAnimation(Dialogue::DialogueAnimTrigger trigger);
  Routine FadeInSkipButton();

  // The portraits: dialogue_object_portraits.cpp
  void SetUp(Speaker& side, const Dialogue::Speaker& speaker);
  Routine FinishSetup(bool animateFirst, bool animateSecond);
  void UpdatePortrait(Speaker& side, const Dialogue::DialogueSequence& line);
  void LoadAtlas(Speaker& side);
  Routine SpeakerImageSwitch(Speaker* side, std::string spriteName, bool isInstant);
  Routine ImageFadeIn(const Speaker* side);
  Routine ImageFadeOut(const Speaker* side, bool isInstant) const;
  static Routine Scale(const Speaker* side, std::function<Vec3()> portraitScale, Vec3 bubbleScale, float seconds);

  const Speaker* currentSpeaker = nullptr;
  std::string currentLine;
  RoutineHandle printingCoroutine;
  bool twoSpeakers = false;
  bool setupDone = false;
  bool lineObjectAnimDone = false;
};

}  // namespace game

#pragma once

#include "core/edition/desktop_front_end.h"
#include "ui/tutorials/tutorial_step.h"

namespace game {

/// The desktop tutorial's step player. A circle and an arrow point at what the step wants used, a box beside them
/// says what to do, and the profile remembers how far the player has come.
class TutorialProgress : public Component, public DesktopTutorial, public Single<TutorialProgress> {
 public:
  /// False stills the circles' animation; they show all the same.
  bool showCircle = true;
  Ref<Object> additionalCircle;
  Ref<Object> circle;
  /// False stills the arrows' animation. It also sets how far the box keeps from the circle.
  bool showArrow = true;
  Ref<Object> arrow;
  Ref<Object> additionaArrow;
  Ref<Object> descriptionBox;
  Ref<Image> tutorialDescriptionBackground;
  /// The skip button shows inside the box.
  bool showAdditionalButtons = false;
  Ref<Object> clickToContinue;
  Ref<Text> descriptionText;
  Ref<Button> skipTutorialButton;
  Ref<Object> skipPanel;
  Ref<Button> confirmSkip;
  Ref<Button> cancelSkip;
  std::vector<TutorialStep> fullTutorialSteps;
  std::vector<TutorialStep> specialTutorialSteps;
  /// The list being played, one of the two.
  std::vector<TutorialStep> tutorialSteps;
  int currentTutorialStep = 0;
  // currentObjectToInteract comes with DesktopTutorial.
  std::string targetedScene;

  /// Takes up the step that the profile has reached.
  void SetStartingValues();
  void SetTutorialStep() override;
  bool IsTutorialItem(const std::string& itemName) const override;
  void SkipTutorial();
  void ConfirmSkipTutorial();
  void CancelSkipTutorial();
  void PositionTutorialGraphicElements();
  void SetDescriptionWindowPosition(Vec3 offset, int xMulty, int yMulty);

  /// The step being played, or none.
  TutorialStep* CurrentStep();
  /// Hides the circles, the arrows and the box.
  void HideMarks();
  /// The tutorial's own buttons, which stay at work while it locks the others.
  bool IsOwnButton(const Ref<Button>& button) const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  bool HoldsInstance() const { return Instance().Get() == this; }
  bool IsRunning() const;
  void FinishTutorial();
  void EndStepOnClick();
  void FitDescriptionBackground();
  void OrderDescriptionBox(int yMulty);
  Routine SetTutorialGraphic();
  /// Puts a circle on the object of that name, and stills it when asked. False when there is no such object.
  bool PutCircle(Object& mark, const std::string& name, Vec3 offset) const;
  void ShowArrow(Object& mark) const;
};

}  // namespace game

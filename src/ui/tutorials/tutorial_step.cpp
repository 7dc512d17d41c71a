/*
 * Gives the step players their shared helpers: marks are placed over named objects, buttons are
 * freed by name, and a routine waits for an object to vanish. Objects and the active scene are
 * looked up at each call, so nothing is kept here between calls. The routine asks its caller for
 * the current step at each look.
 */
#include "ui/tutorials/tutorial_step.h"

#include "engine/scene/scenes.h"
#include "engine/widgets/control.h"

namespace game {

DESCRIBE_RECORD(TutorialStep,
                FIELDS(description, tutorialItemName, wateTime, offset, clickToContinue, inScene, additionalCircle,
                       targetItem, wateTimeForAdditionaCircle, offsetForAdditionalCircle, offsetDescriptionWindow,
                       offsetForDescriptionWindow, addionalCondition, onDestroy, itemToCheck, sceneOfTargetedItem));

namespace tutorial {
namespace {

constexpr float kSecondsBetweenLooks = 0.1f;

// The scene has to match as well, because an object also cannot be found while another scene is
// active.
bool IsGone(const TutorialStep& step) {
  return !FindObject(step.itemToCheck) && ContainsText(Scenes::ActiveName(), step.sceneOfTargetedItem);
}

}  // namespace

bool IsInMenuScene() { return ContainsText(Scenes::ActiveName(), "00"); }

bool PutAround(Object& mark, const std::string& name, Vec3 offset) {
  const Ref<Object> object = FindObject(name);
  if (!object) return false;
  mark.SetActive(true);
  mark.SetPosition(object->Position() + offset);
  return true;
}

bool HasStepFor(const std::vector<TutorialStep>& steps, const std::string& name) {
  return std::ranges::count(steps, name, &TutorialStep::tutorialItemName) > 0;
}

// Empty entries are passed over, and without a match nothing changes.
void Unlock(const std::vector<Ref<Button>>& buttons, const std::string& name) {
  const auto wanted =
      std::ranges::find_if(buttons, [&](const Ref<Button>& each) { return each && each->Name() == name; });
  if (wanted != buttons.end()) (*wanted)->interactable = true;
}

Routine AwaitDisappearance(std::function<TutorialStep*()> current, std::function<void()> onMet) {
  for (;;) {
    co_await Seconds(kSecondsBetweenLooks);
    // Fetched anew after each wait, since the tutorial may have moved on meanwhile. No step, or a
    // cleared flag, ends the routine without `onMet`.
    TutorialStep* step = current();
    if (!step || !step->addionalCondition || !step->onDestroy) co_return;
    if (IsGone(*step)) {
      // Cleared before the callback, so that whoever looks at this step from there on finds it no
      // longer waiting.
      step->addionalCondition = false;
      onMet();
      co_return;
    }
  }
}

}  // namespace tutorial
}  // namespace game

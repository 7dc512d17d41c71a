/*
 * Three controls share two helpers: one wires the buttons of a record list to a single handler at
 * start, the other answers a press. The handler is not told which button called it, so it takes
 * the pointer's selected object and looks for records whose button has the same name. That is why
 * two of the controls number their buttons first.
 */
#include "desktop/ui/extras/extras_scene_buttons.h"

#include "desktop/ui/extras/extras_export.h"
#include "desktop/ui/title/main_menu_ui.h"
#include "engine/animation/clip_player.h"
#include "engine/input/pointer.h"
#include "engine/widgets/control.h"

namespace game {
namespace {

/// "Button" becomes "Button_0", and so on: the buttons are told apart by name when one is pressed.
void NumberButtonsOf(const Ref<Object>& panel) {
  // The buttons are the children of the panel's second child, and the suffix is their position
  // there: the third "Button" becomes "Button_2". A second run would add another suffix, giving
  // "Button_2_2".
  const std::vector<Ref<Object>> buttons = panel->Child(1)->Children();
  for (size_t index = 0; index < buttons.size(); ++index) {
    buttons[index]->SetName(fmt::format("{}_{}", buttons[index]->Name(), index));
  }
}

// The member pointer says which field holds the button, so one loop serves all three record types
// although their fields have different names.
template <class Record>
void ListenToAll(Component& owner, const std::vector<Record>& records, Ref<Button> Record::* button,
                 const std::function<void()>& open) {
  for (const Record& record : records) (record.*button)->onClick.AddListener(&owner, open);
}

/// Every button that has the name of the one just pressed shows the message and plays its animation.
template <class Record>
void AnswerPress(const std::vector<Record>& records, Ref<Button> Record::* button) {
  const Ref<Object> pressed = Pointer::Selected();
  // With nothing selected there is no name to compare, and the press goes unanswered.
  if (!pressed) return;
  for (const Record& record : records) {
    const Ref<Object> object = ObjectOf(record.*button);
    if (object->Name() != pressed->Name()) continue;
    ShowExtrasMessage(kLockedContentMessage);
    object->Get<ClipPlayer>()->Play();
  }
}

}  // namespace

DESCRIBE_RECORD(MGButtons, FIELDS(scene, MGButton));
DESCRIBE_RECORD(HOButtons, FIELDS(scene, HOButton));
DESCRIBE_RECORD(CollectableButtons, FIELDS(scene, CollectableButton));
DESCRIBE(ExtrasMiniGameControl, Component, FIELDS(allMGButtons), ACTIONS(OpenMGScene));
DESCRIBE(ExtrasHidenObjectControl, Component, FIELDS(allHOButtons), ACTIONS(OpenHOScene));
DESCRIBE(ExtrasCollectablesControl, Component, FIELDS(allCollectablesButtons), ACTIONS(OpenCollectableScene));

void ExtrasMiniGameControl::OnStart() {
  // Names are compared only when a button is pressed, so the numbering has to be done before the
  // first press, not before the listeners are added.
  SetupButtonNames();
  AddListenersToButtons();
}

// Needs the menu's instance, so the menu must have claimed it before this component starts.
void ExtrasMiniGameControl::SetupButtonNames() { NumberButtonsOf(MainMenu_UI::Instance()->minigamesPanel); }

void ExtrasMiniGameControl::AddListenersToButtons() {
  ListenToAll(*this, allMGButtons, &MGButtons::MGButton, [this] { OpenMGScene(); });
}

void ExtrasMiniGameControl::OpenMGScene() { AnswerPress(allMGButtons, &MGButtons::MGButton); }

void ExtrasHidenObjectControl::OnStart() {
  // These buttons keep the names they were given; those that share a name answer a press together.
  ListenToAll(*this, allHOButtons, &HOButtons::HOButton, [this] { OpenHOScene(); });
}

void ExtrasHidenObjectControl::OpenHOScene() { AnswerPress(allHOButtons, &HOButtons::HOButton); }

void ExtrasCollectablesControl::OnStart() {
  SetupButtonNames();
  AddListenersToButtons();
}

void ExtrasCollectablesControl::SetupButtonNames() { NumberButtonsOf(MainMenu_UI::Instance()->collectablesPanel); }

void ExtrasCollectablesControl::AddListenersToButtons() {
  ListenToAll(*this, allCollectablesButtons, &CollectableButtons::CollectableButton,
              [this] { OpenCollectableScene(); });
}

void ExtrasCollectablesControl::OpenCollectableScene() {
  AnswerPress(allCollectablesButtons, &CollectableButtons::CollectableButton);
}

}  // namespace game

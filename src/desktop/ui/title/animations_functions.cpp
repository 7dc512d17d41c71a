/*
 * Lets an animation hide the title menu's name warning; without a menu instance the call does
 * nothing.
 */
#include "desktop/ui/title/animations_functions.h"

#include "desktop/ui/title/main_menu_ui.h"
#include "engine/widgets/text.h"

namespace game {

DESCRIBE(AnimationsFunctions, Component, ACTIONS(InsertNameLabelDisable));

void AnimationsFunctions::InsertNameLabelDisable() {
  if (const auto menu = MainMenu_UI::Instance()) SetActiveIfSet(ObjectOf(menu->insertNameLabelText), false);
}

}  // namespace game

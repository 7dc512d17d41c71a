// The interface's own sources are still to come. These empty bodies let the desktop tests link until then; the file
// goes as soon as they are there.
#include "desktop/ui/hints/hint_system.h"
#include "desktop/ui/hud/ui_manager.h"

namespace game {

void UIManager::SetUI(bool) {}
void UIManager::FadeOut(bool) {}
void UIManager::FadeIn() {}
void UIManager::ActivateInventoryImages() {}
void HintSystem::ResetHintTrail() {}

}  // namespace game

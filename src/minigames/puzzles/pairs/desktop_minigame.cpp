/*
 * Switches the exit button, help button and title by the scene's flags, and gives derived games a
 * piece count, help and a way out. A derived OnCreate must call this one, or Items stays unset and
 * HasPiecesLeft answers false for any count.
 */
#include "minigames/puzzles/pairs/desktop_minigame.h"

#include "core/edition/desktop_front_end.h"
#include "core/edition/desktop_game.h"

namespace game {

DESCRIBE(DesktopMinigame, Component, FIELDS(ShowGameTitle, ExitWithoutFinish, EnableHelp, helpPage));

void DesktopMinigame::OnCreate() {
  const std::array header{ExitWithoutFinish, EnableHelp, ShowGameTitle};
  // The flags stand in the order of the children; with fewer children, only those present are
  // switched.
  for (int i = 0; i < std::min(Count(header), Owner().ChildCount()); ++i) Owner().Child(i)->SetActive(header[i]);
  Items = FindObject("Items");
  if (!Items || Owner().ChildCount() < Count(header)) LogError("TQ: {} lacks its header or its Items", Whereabouts());
}

void DesktopMinigame::OpenHelp(int page) {
  if (const auto help = HelpPages::Current()) help->OpenHelpWithSpecificPage(page);
}

void DesktopMinigame::Leave() const {
  if (const auto desktop = DesktopGame::Current()) desktop->UnloadScene(Owner().GetScene()->Name());
}

}  // namespace game

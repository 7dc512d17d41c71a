#pragma once

#include "core/game.h"

namespace game {

/// A game in a scene that the desktop edition lays over its own. Its object's first three children are the exit button,
/// the help button and the title; its pieces are the children of the object named "Items".
class DesktopMinigame : public Component {
 public:
  bool ExitWithoutFinish = false, EnableHelp = false, ShowGameTitle = false;
  /// 0 for none.
  int helpPage = 0;

 protected:
  void OnCreate() override;
  bool HasPiecesLeft(int count) const { return Items && Items->ChildCount() == count; }
  static void OpenHelp(int page);
  void Leave() const;

 private:
  Ref<Object> Items;
};

}  // namespace game

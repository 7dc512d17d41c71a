#pragma once

#include "meta/days/day.h"
#include "ui/lists/scroll_object_loader.h"

namespace game {

/// A task's row in the list, which has a card while it is on the screen.
class TaskObjectLoader : public ScrollObjectLoader {
 public:
  /// Its task itself, or the copy that the last refresh gave it.
  ShownTask data;

  void InitialSetup();
  /// Paints its card, if it has one.
  void ApplyData() const;

  void LoadObject() override;
  void UnloadObject() override;

 private:
  void OnStart() override { InitialSetup(); }

  bool initialSetupDone = false;
};

}  // namespace game

#pragma once

#include "core/game.h"

namespace game {

/// An entry of the title menu's profile list. Its object is named after its profile; a click makes that one current.
class UserProfileButton : public Component {
 public:
  void OnSelectedUserProfile();
  /// Shows the current profile's map and diary, once the rest of a change of profile is done.
  static Routine LateMapUpdate();

 private:
  void OnStart() override;
};

}  // namespace game

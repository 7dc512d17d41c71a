#include "core/game.h"
#include "engine/storage/settings.h"

namespace game {

/// Makes a copy of a template below its object, but only where a setting asks for it.
class MadeBySetting : public Component {
 public:
  std::string setting;
  Ref<Object> original;

 private:
  void OnStart() override {
    if (Settings::Flag(setting)) Instantiate(original, &Owner());
  }
};

DESCRIBE(MadeBySetting, Component, FIELDS(setting, original));

}  // namespace game

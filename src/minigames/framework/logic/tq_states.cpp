#include "engine/render/sprite_renderer.h"
#include "minigames/framework/delayed_events.h"

namespace game {

/// Tells, when asked, whether a group of objects is all on, all off, all visible or all invisible.
class TqStates : public Component {
 public:
  std::vector<Ref<Object>> listOfObjects;
  bool checkIfObjectsAreEnabled = false;
  bool checkIfObjectsAreDisabled = false;
  /// By the sprite's alpha. An object without a sprite renderer is neither visible nor invisible.
  bool checkIfObjectsAreVisible = false;
  std::vector<EventsToInvoke> ifAllObjectsAreEnabled, ifAllObjectsAreDisabled;
  std::vector<EventsToInvoke> ifAllObjectsAreVisible, ifAllObjectsAreInvisible;

  void ChenkObjectsState() {
    if (checkIfObjectsAreEnabled && AllActive(true)) RunEventsOn(*this, ifAllObjectsAreEnabled);
    if (checkIfObjectsAreDisabled && AllActive(false)) RunEventsOn(*this, ifAllObjectsAreDisabled);
    if (checkIfObjectsAreVisible && AllVisible(true)) RunEventsOn(*this, ifAllObjectsAreVisible);
    if (checkIfObjectsAreVisible && AllVisible(false)) RunEventsOn(*this, ifAllObjectsAreInvisible);
  }

 private:
  bool AllActive(bool active) const {
    return std::ranges::all_of(
        listOfObjects, [&](const Ref<Object>& object) { return (object && object->IsActiveInHierarchy()) == active; });
  }

  bool AllVisible(bool visible) const {
    return std::ranges::all_of(listOfObjects, [&](const Ref<Object>& object) {
      const Ref<SpriteRenderer> sprite = ComponentOf<SpriteRenderer>(object);
      return sprite && (sprite->color.a != 0) == visible;
    });
  }
};

DESCRIBE(TqStates, Component,
         FIELDS(listOfObjects, checkIfObjectsAreEnabled, checkIfObjectsAreDisabled, checkIfObjectsAreVisible,
                ifAllObjectsAreEnabled, ifAllObjectsAreDisabled, ifAllObjectsAreVisible, ifAllObjectsAreInvisible),
         ACTIONS(ChenkObjectsState));

}  // namespace game

#pragma once

#include "engine/content/event_list.h"
#include "engine/host/events.h"
#include "engine/scene/component.h"

namespace engine {

/// Runs its calls when its key goes down, while it is active and enabled:
///
///     KeyTrigger: {key: escape, onPress: [{on: /Menu, call: Menu.GoBack}]}
class KeyTrigger : public Component {
 public:
  Key key = Key::none;
  EventList onPress;

 private:
  /// After every update, so that what the key has done to widgets in this frame, such as leaving a text field, is
  /// done before the calls run.
  void OnLateUpdate() override;
};

}  // namespace engine

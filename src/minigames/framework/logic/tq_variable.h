#pragma once

#include "minigames/framework/delayed_events.h"

namespace game {

/// Named switches for a scene's wiring. Names are compared without regard to case; an unknown one is off and stays so.
class TqVariable : public Component {
 public:
  struct VariableState {
    std::string stateName;
    bool isActive = false;
    bool runInParallel = true;
    /// These run even when the state already had that value.
    std::vector<DelayedEvents> onActivateEvents;
    std::vector<DelayedEvents> onDeactivateEvents;
  };

  /// Only a label for the author.
  std::string variableName;
  std::vector<VariableState> states;
  EventList onEnableObject;
  EventList onDisableObject;

  void EnableState(const std::string& name) { Switch(name, true); }
  void DisableState(const std::string& name) { Switch(name, false); }
  bool CheckStateActivation(const std::string& stateName);

 private:
  void OnEnable() override { onEnableObject.Invoke(); }
  void OnDisable() override { onDisableObject.Invoke(); }

  VariableState* Find(const std::string& name);
  void Switch(const std::string& name, bool on);
};

}  // namespace game

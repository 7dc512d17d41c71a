// What the desktop player comes back to from a hidden-object scene.
#include "core/edition/desktop_game.h"
#include "interaction/taps/object_state_extensions.h"
#include "interaction/zones/zone_trigger_control.h"

namespace game {

/// On the parent of a room's zones: hides the one whose hidden-object scene has just been finished.
class HoTriggerController : public Component {
 public:
  std::vector<Ref<Object>> sceneTriggers;

 private:
  void OnCreate() override {
    for (const Ref<Object>& child : Owner().Children()) {
      if (child->Get<ZoneTriggerControl>()) sceneTriggers.push_back(child);
    }
  }

  void OnStart() override {
    const HiddenObjectVisit visit = std::exchange(*DesktopGame::activeHoInfo, {});
    if (!visit.contains(true)) return;
    for (const Ref<Object>& trigger : sceneTriggers) {
      if (trigger && trigger->Name() == visit.at(true)) trigger->SetActive(false);
    }
  }
};
DESCRIBE(HoTriggerController, Component, FIELDS(sceneTriggers));

/// Offers the reward in a window once that zone is gone, and goes itself when the reward has been taken.
class HoFinishWindow : public Component {
 public:
  Ref<Object> hoTrigger, hoWindow, hoItem;

  void FinishHoLoad() { SetActiveIfSet(hoWindow, true); }

 private:
  void OnCreate() override {
    if (hoTrigger)
      ObjectStateExtensions::GetStateListener(hoTrigger)->Disabled.Connect(this, &HoFinishWindow::FinishHoLoad);
  }

  void OnLateUpdate() override {
    if (!hoItem) Owner().SetActive(false);
  }
};
DESCRIBE(HoFinishWindow, Component, FIELDS(hoTrigger, hoWindow, hoItem), ACTIONS(FinishHoLoad));

}  // namespace game

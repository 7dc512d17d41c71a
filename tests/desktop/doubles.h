// What the desktop tests stand in for.
#pragma once

#include "core/edition/trackers.h"
#include "desktop/progress/game_manager.h"
#include "support/player.h"

namespace game {

/// Stands for the trackers of a scene, and says what it hears.
class TrackerDouble : public Component, public ItemTracker, public ObjectTracker, public TriggerTracker {
  void OnCreate() override {
    ItemTracker::TakeRole();
    ObjectTracker::TakeRole();
    TriggerTracker::TakeRole();
    GameManager::SceneUnloaded->Connect(this, [] { LogInfo("heard an unload"); });
  }

  void ChangeItemState(const std::shared_ptr<Item>&, const std::string&, bool, ItemTracker::Change) override {}
  void SaveSceneProgress() override {}
  void ChangeObjectState(const std::string& name, bool, ObjectTracker::Change) override {
    LogInfo("object {} changed", name);
  }
  void ChangeTriggerState(const std::string&, bool, TriggerTracker::Change) override {}
  void CheckGameManagerData() override { LogInfo("took the registry"); }
};

/// A tracker that outlasts the scenes.
inline Ref<TrackerDouble> LastingTracker() {
  const Ref<TrackerDouble> tracker = Object::Create("Trackers")->Add<TrackerDouble>();
  tracker->Owner().KeepAcrossLoads();
  return tracker;
}

/// A sample scene of the desktop edition, with the lasting managers that the first scene would have made. What
/// `setup` prepares comes after them.
inline support::Player OnDesktopIn(const std::string& scene, support::Setup setup = {}) {
  setup.edition = "desktop";
  setup.bare = true;
  setup.prepare = [more = std::move(setup.prepare)] {
    Instantiate(OpenTemplate("desktop/managers"));
    if (more) more();
  };
  return support::Player::In(scene, std::move(setup));
}

}  // namespace game

#pragma once

#include "core/edition/trackers.h"
#include "desktop/progress/trackers/scene_progress.h"

namespace game {

/// Which of the scene's zones are still there, and which are switched off. Its children are the zone objects. It also
/// carries out the registry's orders to bring back or to remove one of them.
class TriggersProgress : public SceneProgress<records::TriggerData, TriggerTracker> {
 public:
  static Ref<TriggersProgress> Instance() { return Current().As<TriggersProgress>(); }

  void ChangeTriggerState(const std::string& name, bool instantSave, Change change) override;
  void SaveSceneProgress() { Write(); }
  /// Takes the role back when the tracker of a scene loaded on top has gone with it, then carries out the registry's
  /// orders for this scene.
  void CheckGameManagerData() override;

  /// Waits until every component of the scene exists, restores or writes down the scene and carries out the orders.
  Routine LoadScene() override;
  void LoadDefaultSceneProgress() { CheckSceneInfo(); }
  void GetObjects() { Gather(); }
  void LoadSceneProgress();
  void UpdateLoadedObjects();
  /// Writes down the scene as it was made, without saving it yet.
  void CheckSceneInfo();

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Whether an order to bring back a zone of the child's name exists; carried out when it is for this scene.
  bool ActivateIfOrdered(const Ref<Object>& child);
};

}  // namespace game

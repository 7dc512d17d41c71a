#pragma once

#include "core/edition/trackers.h"
#include "desktop/progress/trackers/scene_progress.h"

namespace game {

/// What the story did to the scene's other objects: props, pieces, particle holders, blocks. Its children are the
/// objects it follows. It also carries out the registry's orders to destroy one of them.
class ObjectsProgress : public SceneProgress<records::ObjectProgressData, ObjectTracker> {
 public:
  /// When no profile has been chosen, the files go to this one.
  static constexpr std::string_view kDefaultProfile = "DefaultProfile";

  static Ref<ObjectsProgress> Instance() { return Current().As<ObjectsProgress>(); }

  void ChangeObjectState(const std::string& name, bool instantSave, Change change) override;
  void SaveSceneProgress() { Write(); }
  /// Takes the role back when the tracker of a scene loaded on top has gone with it, then destroys the objects that
  /// the registry names for this scene.
  void CheckGameManagerData() override;

  /// Waits until every component of the scene exists, restores or writes down the scene, carries out the orders and
  /// raises onLoadFinish.
  Routine LoadScene() override;
  void LoadDefaultSceneProgress() { CheckSceneInfo(); }
  void GetObjects() { Gather(); }
  void LoadSceneProgress();
  void UpdateLoadedObjects();
  /// Writes down the scene as it was made, without saving it yet.
  void CheckSceneInfo();
};

}  // namespace game

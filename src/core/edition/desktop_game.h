#pragma once

#include "core/edition/role.h"

namespace game {

class CollectiblesManager;

/// The name of the zone that opened a hidden-object scene: under false while it is played, under true once finished.
using HiddenObjectVisit = std::map<bool, std::string>;

/// The desktop game manager. Where there is one, the game is the desktop edition.
class DesktopGame : public Role<DesktopGame> {
 public:
  static inline PerRun<HiddenObjectVisit> activeHoInfo;
  /// Taken when the manager starts.
  static inline PerRun<Ref<CollectiblesManager>> Collectibles;

  /// Fades out and replaces the scene; then adds `loadAdditiveName` on top, unless that is empty.
  virtual void LoadScene(const std::string& sceneName, const std::string& loadAdditiveName) = 0;
  virtual void LoadSceneAdditive(const std::string& sceneName) = 0;
  virtual void UnloadScene(const std::string& sceneName) = 0;
  /// At the end of this frame.
  virtual void Destroy(Ref<Object> obj) = 0;

  // Changes to another scene, carried out when it is next loaded.
  virtual void AddTriggerToActivate(const std::string& name, const std::string& sceneName) = 0;
  virtual void AddTriggerToDestroy(const std::string& name, const std::string& sceneName) = 0;
  virtual void AddObjectToDestroy(const std::string& name, const std::string& sceneName) = 0;
};

}  // namespace game

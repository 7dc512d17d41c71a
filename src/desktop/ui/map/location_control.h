#pragma once

#include "core/game.h"
#include "engine/scene/scenes.h"

namespace game {

class MapControl;

/// One location on the map. Its object is named label + "*" + scene; its first child marks the current location, its
/// second one a location with something to do.
class LocationControl : public Component {
 public:
  enum class LocationState {
    invisible,
    regular,
    locked,
    disabled,
    withAction,
    currentWithoutAction,
    currentWithAction
  };

  std::shared_ptr<Sprite> regular, disabled, current, locked, action;
  LocationState state = LocationState::invisible;
  /// Kept with the location for the scenes' authors; the map reads neither.
  int32_t arrayIdx = 0;
  std::vector<std::string> scenes;
  /// The scene that a click loads; empty when the name has no "*".
  std::string scene;
  SceneRequest async;
  bool loadingScene = false;

  void ClickOnLocation();
  /// The current location of the map becomes an ordinary one again.
  void ChangeCurrentLocation();
  /// Shows the picture and the marks of the state.
  void ChangeLocationIcon();
  void SetLocation(LocationState st);
  std::string CurrentScene() const;

  /// The part of a location's object name that names its scene.
  static std::string SceneNamedIn(const std::string& objectName);

 private:
  void OnStart() override;
  void OnUpdate() override;

  void Travel();
  Ref<MapControl> Map() const;
};

}  // namespace game

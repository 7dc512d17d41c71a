#pragma once

#include "core/game.h"
#include "engine/scene/scenes.h"

namespace game {

class LocationControl;

/// The location map, with a button for each location. It follows the player: whenever the scene of a location has
/// loaded, that location becomes the current one, and the state of every location is saved with the profile.
///
/// Its second child holds the location buttons, in the order of `states`.
class MapControl : public Component, public Single<MapControl> {
 public:
  /// The name of each location's state, in the order of the buttons.
  std::vector<std::string> states;
  Ref<Button> closeMapButton;
  /// Covers the game while the map is open.
  Ref<Object> blocker;

  /// With nothing in the hand: hides the interface and shows the map with `closeButton`.
  void OpenMap(Ref<Object> closeButton);
  /// Only while `closeButton` shows.
  void CloseMap(Ref<Object> closeButton);
  void CloseMapBehaviour();
  void ShowMap();
  void HideMap();
  /// Takes each location's state into `states`.
  void UpdateMap();
  /// Gives each location the state that `states` names.
  void SetLocations();
  /// Hides every location.
  void SetMapForNewUser();
  void SaveMap();
  /// The current profile's map.
  void LoadStatesAndLoctions();
  void UnlockLocation(const std::string& scene, LoadMode mode);

  /// The buttons' parent.
  Ref<Object> Container() const;
  std::vector<Ref<LocationControl>> Locations() const;
  /// Whether the location buttons take clicks.
  void SetCatchingClicks(bool on) const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  Routine Begin();
  Routine LateUnlockLocation(std::string scene);
  void MarkCurrent(LocationControl& location) const;
  void RememberScene(const std::string& scene) const;
  /// `states` is the list that the save system keeps: taken from it or handed to it, and not yet replaced.
  void ShareSavedList();

  bool sharesSavedList = false;
};

}  // namespace game

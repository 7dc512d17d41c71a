/*
 * Keeps the location map in step with the player's scene and with the saved list of state names.
 * Begin hides the map and, if there is a map file, loads the list and gives its states to the
 * buttons. Each loaded scene then starts LateUnlockLocation, which marks the matching location as
 * current, remembers the scene in the profile and saves. States travel both ways by index:
 * UpdateMap copies them from the buttons into the list, SetLocations from the list to the buttons,
 * so the order of the buttons must match that of the list.
 */
#include "desktop/ui/map/map_control.h"

#include "desktop/progress/launch/scene_transition.h"
#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/hints/hint_system.h"
#include "desktop/ui/hud/ui_manager.h"
#include "desktop/ui/map/location_control.h"
#include "engine/content/enum_names.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "interaction/hand/hand_control.h"

namespace game {
namespace {

using enum LocationControl::LocationState;

constexpr float kStartDelay = 0.1f, kUnlockDelay = 0.5f;
/// How far behind the view the closed map waits.
constexpr float kAwayDepth = -1000;

void ShowInterface(bool visible) {
  if (const auto ui = UIManager::Instance()) ui->SetUI(visible);
}

/// A menu leaves the zoom's picture clear.
void ClearZoomPicture() {
  const auto zoom = SceneTransitionInfo::Instance();
  const Ref<Object> first = zoom && zoom->Owner().ChildCount() > 0 ? zoom->Owner().Child(0) : nullptr;
  if (const auto picture = ComponentOf<Image>(first)) picture->SetAlpha(0);
}

}  // namespace

DESCRIBE(MapControl, Component, FIELDS(states, closeMapButton, blocker),
         ACTIONS(OpenMap, CloseMap, CloseMapBehaviour, ShowMap, HideMap, UpdateMap, SetLocations, SetMapForNewUser,
                 SaveMap, LoadStatesAndLoctions));

void MapControl::OnCreate() { ClaimInstance(SecondCopy::DestroyObject); }
// The connection lasts only while the component is enabled, and OnDisable drops it.
void MapControl::OnEnable() { Scenes::SceneLoaded().Connect(this, &MapControl::UnlockLocation); }
void MapControl::OnDisable() { Scenes::SceneLoaded().Disconnect(this); }
void MapControl::OnStart() { StartRoutine(Begin()); }

Routine MapControl::Begin() {
  co_await Seconds(kStartDelay);
  // A player quick enough to have opened it already keeps it open, with the interface hidden for it: hidden, the map
  // would take its close button along, and the interface could not come back in this scene.
  if (!closeMapButton || !closeMapButton->Owner().IsActive()) HideMap();
  // Without a map file the list is emptied and no longer shared, so the locations keep the states
  // they have and UpdateMap leaves the saved list alone.
  if (!SaveSystem::DoesFileExists(SaveSystem::MapFile())) {
    states.clear();
    sharesSavedList = false;
    co_return;
  }
  SaveSystem::LoadMapData();
  ShareSavedList();
  SetLocations();
}

Ref<Object> MapControl::Container() const { return Owner().ChildCount() > 1 ? Owner().Child(1) : nullptr; }

std::vector<Ref<LocationControl>> MapControl::Locations() const {
  std::vector<Ref<LocationControl>> locations;
  if (const Ref<Object> container = Container()) {
    // A child without a LocationControl still adds its null entry. Skipping it would shift the
    // indices against states, so callers test each entry instead.
    for (const Ref<Object>& button : container->Children()) locations.push_back(button->Get<LocationControl>());
  }
  return locations;
}

void MapControl::SetCatchingClicks(bool on) const {
  if (const auto picture = ComponentOf<Image>(Container())) picture->hit = on;
}

void MapControl::HideMap() {
  SetActiveIfSet(blocker, false);
  const Vec3 place = Owner().LocalPosition();
  // The closed map is pushed back and scaled to nothing while its object stays active; OnDisable
  // would cut it off from SceneLoaded.
  Owner().SetLocalPosition({place.x, place.y, kAwayDepth});
  Owner().SetLocalScale(Vec3(0));
}

void MapControl::ShowMap() {
  const Vec3 place = Owner().LocalPosition();
  Owner().SetLocalPosition({place.x, place.y, 0});
  Owner().SetLocalScale(Vec3(1));
}

void MapControl::OpenMap(Ref<Object> closeButton) {
  if (HandControl::IsHolding()) return;
  SetActiveIfSet(closeButton, true);
  SetActiveIfSet(blocker, true);
  ShowInterface(false);
  ShowMap();
  SetCatchingClicks(true);
}

void MapControl::CloseMap(Ref<Object> closeButton) {
  // A close button that is inactive, or sits under an inactive parent, means there is nothing to
  // close, so the interface is not switched on by mistake.
  if (!closeButton || !closeButton->IsActiveInHierarchy()) return;
  CloseMapBehaviour();
  closeButton->SetActive(false);
}

void MapControl::CloseMapBehaviour() {
  ShowInterface(true);
  HideMap();
  SetCatchingClicks(false);
  SetActiveIfSet(ObjectOf(closeMapButton), false);
}

// A list shorter than the map, as when the profile had no map file, stays as short; one longer keeps its extra names.
void MapControl::UpdateMap() {
  const std::vector<Ref<LocationControl>> locations = Locations();
  // With 5 names and 8 buttons only the first 5 are copied; with 8 names and 5 buttons the last 3
  // names stay as they were.
  const int known = std::min(Count(states), Count(locations));
  for (int i = 0; i < known; ++i) {
    if (locations[i]) states[i] = NameOf(locations[i]->state);
  }
  // The member states is a copy of the saved list, so changes have to be written back. The flag
  // holds this off until the list has been loaded, saved or set up for a new user.
  if (sharesSavedList) SaveSystem::savedMapProgress = states;
}

void MapControl::SetLocations() {
  const std::vector<Ref<LocationControl>> locations = Locations();
  const int known = std::min(Count(states), Count(locations));
  for (int i = 0; i < known; ++i) {
    const auto named = EnumNamed<LocationControl::LocationState>(states[i]);
    // A name that matches no state leaves its location as it is, and the remaining ones are still
    // handled.
    if (!named || !locations[i]) continue;
    locations[i]->state = *named;
    locations[i]->ChangeLocationIcon();
  }
}

void MapControl::SetMapForNewUser() {
  const int count = Container() ? Container()->ChildCount() : 0;
  if (count == 0) return;
  // A list that is too short for the map grows, so that every location has its entry.
  if (Count(states) < count) states.resize(count);
  // Only the first count entries are reset; a longer list keeps what follows them.
  std::fill_n(states.begin(), count, NameOf(invisible));
  SaveSystem::savedMapProgress = states;
  sharesSavedList = true;
}

void MapControl::SaveMap() {
  SaveSystem::SaveMapProgress(states);
  sharesSavedList = true;
}

void MapControl::ShareSavedList() {
  states = *SaveSystem::savedMapProgress;
  sharesSavedList = true;
}

void MapControl::LoadStatesAndLoctions() {
  // The order matters: ShareSavedList copies what the load left in savedMapProgress, and
  // SetLocations reads that copy.
  SaveSystem::LoadMapData();
  ShareSavedList();
  SetLocations();
  SaveMap();
}

void MapControl::UnlockLocation(const std::string& scene, LoadMode /*mode*/) {
  StartRoutine(LateUnlockLocation(scene));
}

// The scene name is taken by value because the routine outlives the call that started it and reads
// the name after the delay.
Routine MapControl::LateUnlockLocation(std::string scene) {
  co_await Seconds(kUnlockDelay);
  // An active scene with "00" anywhere in its name counts as a menu and marks no location.
  if (ContainsText(Scenes::ActiveName(), "00")) co_return ClearZoomPicture();
  for (const Ref<LocationControl>& location : Locations()) {
    if (!location || !ContainsText(location->Name(), "*") || LocationControl::SceneNamedIn(location->Name()) != scene)
      continue;
    // The button changes first, then UpdateMap copies its state into the list, and SaveMap writes
    // that list. In another order the save would miss the new place. The first location that
    // matches ends the search.
    MarkCurrent(*location);
    RememberScene(scene);
    UpdateMap();
    SetLocations();
    SaveMap();
    co_return;
  }
}

void MapControl::MarkCurrent(LocationControl& location) const {
  const std::string& active = Scenes::ActiveName();
  // A single zone alone does not count as work: one zone and no items gives currentWithoutAction,
  // while two zones, or one item, give currentWithAction.
  const bool hasWork = HintSystem::ZonesOnSceneCount(active) > 1 || HintSystem::ItemsOnSceneCount(active) >= 1;
  location.ChangeCurrentLocation();
  location.state = hasWork ? currentWithAction : currentWithoutAction;
  location.ChangeLocationIcon();
}

void MapControl::RememberScene(const std::string& scene) const {
  const auto profile = PlayerProfile::Instance();
  if (!profile) return;
  profile->SetLastPlayedScene(scene);
  profile->SaveProfile(*MenuOptions::lastPlayedProfile);
}

}  // namespace game

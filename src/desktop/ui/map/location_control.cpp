/*
 * Draws each map button according to its state and turns a click on it into travel to its scene. A
 * click on the current location only closes the map. One on a regular or withAction location takes
 * the current mark over from its neighbour, has the map copy the new states, and starts an
 * asynchronous load. OnUpdate polls that load through async and loadingScene, and closes the map
 * once it is done.
 */
#include "desktop/ui/map/location_control.h"

#include "desktop/ui/hud/ui_manager.h"
#include "desktop/ui/map/map_control.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"

namespace game {
namespace {

using State = LocationControl::LocationState;

constexpr int kCurrentMark = 0, kActionMark = 1;

bool IsCurrent(State state) { return state == State::currentWithoutAction || state == State::currentWithAction; }

void ShowInterface() {
  if (const auto ui = UIManager::Instance()) ui->SetUI(true);
}

}  // namespace

DESCRIBE_ENUM(LocationControl::LocationState, invisible, regular, locked, disabled, withAction, currentWithoutAction,
              currentWithAction);
DESCRIBE(LocationControl, Component, FIELDS(regular, disabled, current, locked, action, state, arrayIdx, scenes),
         ACTIONS(ClickOnLocation, ChangeCurrentLocation, ChangeLocationIcon, SetLocation));

// The second of the parts between "*" is taken: "Hall*Room3" gives "Room3", while "Hall" splits
// into one part and gives an empty string.
std::string LocationControl::SceneNamedIn(const std::string& objectName) {
  const std::vector<std::string> parts = Split(objectName, '*');
  return parts.size() > 1 ? parts[1] : std::string();
}

std::string LocationControl::CurrentScene() const { return Scenes::ActiveName(); }

// The buttons sit in a container that is a child of the map, so the map is the grandparent; the
// single instance is the fallback when the button hangs elsewhere.
Ref<MapControl> LocationControl::Map() const {
  const Ref<Object> container = Owner().Parent();
  const auto own = ComponentOf<MapControl>(container ? container->Parent() : nullptr);
  return own ? own : MapControl::Instance();
}

void LocationControl::OnStart() {
  async = {};
  loadingScene = false;
  OnClick(Get<Button>(), this, [this] { ClickOnLocation(); });
  scene = SceneNamedIn(Name());
}

void LocationControl::OnUpdate() {
  // The flag is tested first, so the empty request that OnStart leaves in async is not asked
  // whether it is done.
  if (!loadingScene || !async.IsDone()) return;
  ShowInterface();
  if (const auto map = Map()) {
    SetActiveIfSet(ObjectOf(map->closeMapButton), false);
    map->HideMap();
  }
  loadingScene = false;
}

void LocationControl::ClickOnLocation() {
  const auto map = Map();
  if (IsCurrent(state)) {
    if (map) map->HideMap();
    ShowInterface();
    if (map) SetActiveIfSet(ObjectOf(map->closeMapButton), false);
  } else if (state == State::regular || state == State::withAction) {
    Travel();
  }
  if (map) map->SetCatchingClicks(false);
}

void LocationControl::Travel() {
  if (!Scenes::Exists(scene)) return LogError("The location {} leads to no scene", Name());
  // This must come before the new state is set: run afterwards, it would find this location
  // current as well and demote it again.
  ChangeCurrentLocation();
  state = state == State::regular ? State::currentWithoutAction : State::currentWithAction;
  ChangeLocationIcon();
  // The map copies states from the locations, so it is told only after this one has changed.
  if (const auto map = Map()) map->UpdateMap();
  async = Scenes::LoadAsync(scene);
  loadingScene = true;
}

void LocationControl::ChangeCurrentLocation() {
  const Ref<Object> container = Owner().Parent();
  if (!container) return;
  for (const Ref<Object>& button : container->Children()) {
    const auto location = button->Get<LocationControl>();
    if (!location || !IsCurrent(location->state)) continue;
    // The action mark survives: currentWithAction becomes withAction, and currentWithoutAction
    // becomes regular.
    location->state = location->state == State::currentWithAction ? State::withAction : State::regular;
    location->ChangeLocationIcon();
  }
}

void LocationControl::ChangeLocationIcon() {
  if (state == State::invisible) return Owner().SetActive(false);
  Owner().SetActive(true);
  if (const auto picture = Owner().GetInChildren<Image>()) {
    picture->sprite = state == State::locked ? locked : state == State::disabled ? disabled : regular;
  }
  const auto mark = [this](int index, bool on) {
    if (index < Owner().ChildCount()) Owner().Child(index)->SetActive(on);
  };
  mark(kCurrentMark, IsCurrent(state));
  mark(kActionMark, state == State::withAction || state == State::currentWithAction);
}

void LocationControl::SetLocation(LocationState st) {
  // The current location is cleared even when st is not a current state, so a caller that changes
  // some other place has to restore the player's own.
  ChangeCurrentLocation();
  state = st;
  ChangeLocationIcon();
}

}  // namespace game

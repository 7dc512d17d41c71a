#include "desktop/progress/launch/scene_transition.h"
#include "desktop/progress/menu_options.h"
#include "desktop/progress/save_system.h"
#include "desktop/ui/hints/hint_system.h"
#include "desktop/ui/map/location_control.h"
#include "desktop/ui/map/location_marks.h"
#include "desktop/ui/map/map_control.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "interaction/hand/hand_control.h"
#include "interaction/room.h"
#include "support/player.h"

namespace game {
namespace {

using namespace support;
using State = LocationControl::LocationState;
using testing::ElementsAre;

constexpr const char* kPorch = "Porch*guide_porch";
constexpr const char* kGarden = "Garden*guide_garden";
constexpr const char* kShed = "Shed*guide_shed";

/// Ada plays, and her map file holds `states` when there are any.
Player Playing(const std::string& scene, std::vector<std::string> states = {}) {
  const auto prepare = [states] {
    MenuOptions::lastPlayedProfile = "Ada";
    if (states.empty()) return;
    SaveSystem::CreateStartingDirectories(nullptr);
    SaveSystem::CreateDirectory("Ada");
    SaveSystem::SaveMapProgress(states);
  };
  return Player::In(scene, {.edition = "desktop", .bare = true, .prepare = prepare});
}

/// Makes Ada's folder, and turns the tutorial down where it is offered.
void Settle(Player& player) {
  SaveSystem::CreateDirectory("Ada");
  if (IsShown("Offer")) player.Tap("Offer/Sheet/DontPlay");
}

std::vector<std::string> MapFile() {
  SaveSystem::savedMapProgress->clear();
  SaveSystem::LoadMapData();
  return *SaveSystem::savedMapProgress;
}

Ref<LocationControl> Location(const std::string& name) { return Find<LocationControl>("Map/Panel/Locations/" + name); }
bool IsMapOpen() { return FindObject("Map/Panel")->LocalScale().x == 1; }
bool Marked(const std::string& location, const char* mark) {
  return IsShown(fmt::format("Map/Panel/Locations/{}/{}", location, mark));
}

TEST(LocationMap, ANewProfileSeesNoLocationUntilItArrives) {
  Player player = Playing("guide_garden");
  Settle(player);
  player.Wait(0.6f);
  EXPECT_EQ(Location(kGarden)->state, State::currentWithoutAction);
  EXPECT_THAT(MapFile(), testing::IsEmpty()) << "without a map file before, the list stays empty";

  // What the title menu does for a profile that it creates.
  const auto map = MapControl::Instance();
  map->SetMapForNewUser();
  map->SetLocations();
  map->SaveMap();
  EXPECT_THAT(MapFile(), ElementsAre("invisible", "invisible", "invisible"));
  EXPECT_FALSE(IsShown("Map/Panel/Locations/" + std::string(kGarden)));
  // The map keeps the save system's own list, so that what it takes in reaches a profile chosen without a file.
  Location(kGarden)->SetLocation(State::regular);
  map->UpdateMap();
  EXPECT_THAT(*SaveSystem::savedMapProgress, ElementsAre("invisible", "regular", "invisible"));
  Location(kGarden)->SetLocation(State::invisible);
  map->UpdateMap();

  Scenes::Load("guide_porch");
  player.WaitForScene("guide_porch");
  player.Wait(0.4f);
  EXPECT_FALSE(IsShown("Map/Panel/Locations/" + std::string(kPorch))) << "half a second after the load";
  player.Wait(0.2f);
  EXPECT_TRUE(Marked(kPorch, "Here") && !Marked(kPorch, "Busy"));
  EXPECT_THAT(MapFile(), ElementsAre("currentWithoutAction", "invisible", "invisible"));
  EXPECT_EQ(PlayerProfile::Instance()->lastScenePlayed, "guide_porch");
}

/// Whether a location shows, its picture, and its marks for the current location and for something left to do.
std::tuple<bool, std::shared_ptr<Sprite>, bool, bool> LookOf(const LocationControl& location) {
  const Object& button = location.Owner();
  return {button.IsActive(), button.Get<Image>()->sprite, button.Child(0)->IsActive(), button.Child(1)->IsActive()};
}

TEST(LocationMap, AScenesMarksChangeOtherPlacesAndLeaveThePlayersOwnMarked) {
  Player player = Playing("guide_garden", {"regular", "invisible", "invisible"});
  Settle(player);
  player.Wait(0.6f);
  ASSERT_EQ(Location(kGarden)->state, State::currentWithoutAction);
  const auto marks = Object::Create("Marks")->Add<LocationMarks>();
  marks->marks = {{.location = kShed, .state = State::locked, .from = {State::invisible}},
                  {.location = kPorch, .state = State::disabled}};
  marks->Apply();
  EXPECT_EQ(Location(kShed)->state, State::locked);
  EXPECT_TRUE(IsShown("Map/Panel/Locations/" + std::string(kShed)));
  EXPECT_EQ(Location(kGarden)->state, State::currentWithoutAction) << "still where the player is";
  EXPECT_TRUE(Marked(kGarden, "Here"));
  EXPECT_THAT(MapFile(), ElementsAre("disabled", "currentWithoutAction", "locked")) << "kept with the profile";

  // A mark from a state that the place has left changes nothing; one on the player's own place takes the mark away.
  marks->marks = {{.location = kShed, .state = State::invisible, .from = {State::invisible}},
                  {.location = kGarden, .state = State::disabled}};
  marks->Apply();
  EXPECT_EQ(Location(kShed)->state, State::locked);
  EXPECT_EQ(Location(kGarden)->state, State::disabled);
  EXPECT_FALSE(Marked(kGarden, "Here"));
}

// A profile without a map file sees the locations as the scene writes them until one of their scenes loads. Each is
// written as its state would paint it, so that a hidden one neither shows nor takes a click that does nothing.
TEST(LocationMap, EachMapWritesItsLocationsAsTheirStatesShowThem) {
  for (const char* scene : {"lane_porch", "guide_porch"}) {
    Player player = Player::In(scene, {.edition = "desktop", .bare = true});
    for (const Ref<LocationControl>& location : MapControl::Instance()->Locations()) {
      const auto written = LookOf(*location);
      location->ChangeLocationIcon();
      EXPECT_TRUE(written == LookOf(*location)) << scene << ": " << location->Name();
    }
  }
}

// Opened alone as the game opens a scene, the tutorial's sample rooms bring their own map and things: nothing of them
// reaches the story's places, and its key opens the porch's door, not grandmother's.
TEST(LocationMap, TheSampleRoomsOpenedAloneKeepToTheirOwnMapAndThings) {
  Player player = Player::In("guide_porch", {.edition = "desktop"});
  player.Tap("Offer/Sheet/DontPlay");
  player.Wait(0.6f);
  player.Tap("MapButton");
  player.Wait(0.3f);
  EXPECT_TRUE(IsMapOpen());
  EXPECT_TRUE(IsShown("Map/Panel/Locations/" + std::string(kPorch)));
  EXPECT_FALSE(FindObject("Map/Panel/Locations/Cottage*01_window", engine::Inactive::Include))
      << "the story's map is not here";
  player.Tap("CloseMapButton");
  player.Wait(0.3f);

  player.Tap("Key");
  player.Wait(1.8f);
  EXPECT_THAT(Inventory(), ElementsAre("porch_key"));
  const Color shut = Find<SpriteRenderer>("PorchDoor")->color;
  player.Tap(SlotOf("porch_key"));
  player.Tap("PorchDoor");
  player.Wait(1);
  EXPECT_NE(Find<SpriteRenderer>("PorchDoor")->color, shut) << "the door opens on the hall";
}

TEST(LocationMap, AMapOpenedAsTheSceneBeginsStaysOpenAndClosesAgain) {
  Player player = Playing("01_04_orchard");
  player.Tap("MapButton");
  player.Wait(0.3f);
  EXPECT_TRUE(IsMapOpen() && IsShown("Map/Blocker"));
  player.Tap("CloseMapButton");
  EXPECT_TRUE(IsShown("MapButton") && IsShown("SettingsButton"));
}

TEST(LocationMap, AClickOnALocationTravelsThereAndTheMapFollows) {
  Player player = Playing("guide_porch", {"currentWithAction", "regular", "locked"});
  Settle(player);
  player.Wait(0.2f);
  EXPECT_TRUE(Marked(kPorch, "Here") && Marked(kPorch, "Busy")) << "as the file says";
  EXPECT_FALSE(IsMapOpen());
  // Something is left to do on the porch, as the hint system knows by the time the map looks.
  HintSystem::items->push_back({.scene = "guide_porch", .name = "Key"});
  player.Wait(0.4f);
  EXPECT_TRUE(Marked(kPorch, "Busy"));

  player.Tap("MapButton");
  EXPECT_TRUE(IsMapOpen() && IsShown("Map/Blocker") && IsShown("CloseMapButton"));
  EXPECT_FALSE(IsShown("MapButton")) << "the interface hides";
  EXPECT_TRUE(Find<Image>("Map/Panel/Locations")->hit.value());
  player.Screenshot("map_open");

  player.Tap("Map/Panel/Locations/" + std::string(kShed));
  EXPECT_TRUE(IsMapOpen()) << "a locked location goes nowhere";
  EXPECT_FALSE(Find<Image>("Map/Panel/Locations")->hit.value());
  player.Tap("Map/Panel/Locations/" + std::string(kPorch));
  EXPECT_FALSE(IsMapOpen() || IsShown("CloseMapButton") || IsShown("Map/Blocker"));
  EXPECT_TRUE(IsShown("MapButton"));
  EXPECT_EQ(Scenes::ActiveName(), "guide_porch");

  player.Tap("MapButton");
  player.Tap("Map/Panel/Locations/" + std::string(kGarden));
  EXPECT_EQ(Location(kPorch)->state, State::withAction);
  EXPECT_THAT(MapControl::Instance()->states, ElementsAre("withAction", "currentWithoutAction", "locked"));
  player.WaitForScene("guide_garden");
  player.Wait(0.6f);
  EXPECT_TRUE(Marked(kPorch, "Busy") && !Marked(kPorch, "Here")) << "the porch keeps its mark";
  EXPECT_TRUE(Marked(kGarden, "Here"));
  EXPECT_THAT(MapFile(), ElementsAre("withAction", "currentWithoutAction", "locked"));
  EXPECT_FALSE(IsMapOpen());

  // The garden's old key opens the shed on the map.
  player.Tap("ShedKey");
  EXPECT_EQ(Location(kShed)->state, State::regular);
  EXPECT_THAT(MapFile(), ElementsAre("withAction", "currentWithoutAction", "regular"));

  player.Tap("MapButton");
  player.Tap("CloseMapButton");
  EXPECT_FALSE(IsMapOpen());
}

TEST(LocationMap, TheMapStaysShutWhileTheHandHoldsSomething) {
  Player player = Playing("guide_porch", {"currentWithoutAction", "regular", "locked"});
  Settle(player);
  player.Wait(0.6f);
  player.Tap("Key");
  player.Wait(1.8f);
  player.Tap(FindObject("Hud/Bar/Slots/Viewport/Content")->Child(0));
  ASSERT_TRUE(HandControl::IsHolding());
  // A click on the map button would first put the item back, so the map is asked directly.
  MapControl::Instance()->OpenMap(FindObject("CloseMapButton", Inactive::Include));
  player.Step();
  EXPECT_FALSE(IsMapOpen() || IsShown("CloseMapButton"));
}

TEST(LocationMap, ALastingMapClosesWhenItsSceneHasLoadedAndMenusLeaveItAlone) {
  const std::string quiet = "objects: [{use: kit/camera}]";
  const auto prepare = [] { MenuOptions::lastPlayedProfile = "Ada"; };
  Player player = Player::InYaml(R"(
  - use: desktop/managers
  - use: kit/camera
  - use: desktop/map
    DontDestroyObjectOnLoad: {}
    with:
      locations:
        - {label: Home, scene: test, glyph: 🏠, at: [-300, 0], state: regular, picture: mapguide/place, shown: true}
        - {label: Twin, scene: test, glyph: 🏘️, at: [0, 0], state: regular, picture: mapguide/place, shown: true}
        - {label: Yard, scene: yard, glyph: 🌳, at: [300, 0], state: regular, picture: mapguide/place, shown: true}
  - name: Zoom
    Canvas: {}
    SceneTransitionInfo: {}
    DontDestroyObjectOnLoad: {}
    children: [{name: Picture, Image: {}}]
  - name: Buttons
    Canvas: {camera: Main Camera}
    children: [{use: ui/button, name: Open, position: [0, -300], Button: {onClick: {on: /Map/Panel, call: MapControl.OpenMap, with: /Map/Panel/CloseMapButton}}}])",
                                 {.edition = "desktop",
                                  .files = {{"scenes/yard.yaml", quiet}, {"scenes/menu00.yaml", quiet}},
                                  .bare = true,
                                  .prepare = prepare});
  SaveSystem::CreateDirectory("Ada");
  player.Wait(0.6f);
  EXPECT_EQ(Location("Home*test")->state, State::currentWithoutAction);
  EXPECT_EQ(Location("Twin*test")->state, State::regular) << "only the first of the same scene";

  player.Tap("Open");
  player.Tap("LegendButton");
  EXPECT_EQ(FindObject("Map/Panel/Legend")->LocalPosition().z, 0);
  EXPECT_TRUE(Find<Image>("Map/Panel/Legend/Cover/Shade")->hit.value());
  EXPECT_FALSE(player.CanTap("Map/Panel/Locations/Yard*yard")) << "the legend covers the locations";
  player.Tap("Map/Panel/Legend/Cover/Card/Back");
  player.Tap("Map/Panel/Locations/Yard*yard");
  EXPECT_TRUE(IsMapOpen()) << "while the yard loads";
  player.WaitForScene("yard");
  player.Step();
  EXPECT_FALSE(IsMapOpen() || IsShown("CloseMapButton"));
  player.Wait(0.6f);
  EXPECT_THAT(MapFile(), testing::IsEmpty()) << "the profile had no map file";
  EXPECT_EQ(Location("Yard*yard")->state, State::currentWithoutAction);

  Scenes::Load("menu00");
  player.WaitForScene("menu00");
  player.Wait(0.6f);
  EXPECT_EQ(Find<Image>("Zoom/Picture")->Alpha(), 0);
  EXPECT_EQ(Location("Yard*yard")->state, State::currentWithoutAction);

  // A name that is no state leaves its location alone. A profile without a map file takes the list last read.
  SaveSystem::SaveMapProgress({"currentWithAction", "lost", "locked"});
  const auto map = MapControl::Instance();
  map->LoadStatesAndLoctions();
  EXPECT_EQ(Location("Twin*test")->state, State::regular);
  EXPECT_EQ(Location("Yard*yard")->state, State::locked);
  MenuOptions::lastPlayedProfile = "Bea";
  SaveSystem::CreateDirectory("Bea");
  map->LoadStatesAndLoctions();
  EXPECT_THAT(MapFile(), ElementsAre("currentWithAction", "lost", "locked"));
}

}  // namespace
}  // namespace game

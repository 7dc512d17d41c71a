/*
 * Checks the registry of a scene: finding markers, items and characters, restoring them from the
 * profile, resetting animators and choosing a view in a scene with two windows. The fixture puts a
 * profile in place and enters the town; EnterTown is called again for a later visit, with the
 * profile kept and the scene's objects new. A test usually edits or saves records, enters again
 * and lets the registry load them. The profile must be set and its opening marked as watched
 * before loading, or the map data is cleared.
 */
#include "core/map/scene_controller.h"

#include "core/edition/desktop_profile.h"
#include "core/localization/localization_manager.h"
#include "core/map/character_movement_controller.h"
#include "core/profile/xml_loader.h"
#include "core/profile/xml_saver.h"
#include "engine/animation/animator.h"
#include "engine/animation/walker.h"
#include "support/stage.h"

namespace game {
namespace {

using records::MapItem;
using support::Logged;
using HoldBone = SceneController::SceneCharacter::HoldBone;

// Well and Broom start inactive, so lookups must reach hidden objects too. Cat has neither an
// object nor an animator, for the cases where there is nothing to work on. Torvin's animator has
// three layers: the plain states form the first, and Movement is missing from the third.
constexpr const char* kTown = R"(
objects:
  - name: Registry
    SceneController:
      isKeyholt: true
      markersHolder: /Markers
      itemsHolder: /Items
      characters:
        - {character: Torvin, characterAnimator: /Torvin, rightHandBone: /Torvin/Hand, backBone: /Torvin/Back,
           characterName: Baker, nameLocalizationKey: baker}
        - {character: Cat}
  - {name: Markers, children: [{name: Square, children: [{name: Well, active: false}]}]}
  - {name: Items, children: [{name: Broom, scale: 3, active: false}]}
  - name: Torvin
    position: [1, 0, 1]
    Walker: {}
    Animator:
      controller:
        parameters: {wave: Trigger}
        states: {Idle: {}, Sit: {}, Movement: {}}
        layers: [{states: {Rest: {}, Movement: {}}}, {states: {Blink: {}}}]
    children: [{name: Hand}, {name: Back}]
)";

// The clip ends at a height of -5, which shows that the lower view was chosen. There is no clip
// for the way up.
constexpr const char* kTower = R"(
objects:
  - name: Registry
    ClipPlayer: {}
    SceneController:
      isDoubleWindowScene: true
      windowAnimation: .
      animationClipDown: {tracks: [{set: LocalPosition.y, keys: {0: 0, 0.1: -5}}]}
      buttonExitUp: /Upper
      buttonExitDown: /Lower
      exitDetector: /Exit
  - {name: Upper}
  - {name: Lower, active: false}
  - {name: Exit}
)";

class SceneRegistry : public testing::Test, public support::Stage {
 protected:
  SceneRegistry()
      : Stage({{"scenes/town.yaml", kTown},
               {"scenes/tower.yaml", kTower},
               {"texts/_Localization.txt", "baker\t\"Bäcker\""}}) {
    XmlLoader::SetProfile(XmlSaver::CreateEmptyProfile("empty"));
    // Shares ownership, so a test can change the profile between visits and the registry sees the
    // change.
    profile = XmlLoader::profile.Shared();
    profile->DaysSys.CutsceneFinished = true;
    EnterTown();
  }

  // Every load replaces the scene's objects, so all references are fetched again here. The
  // controller is added in code and linked to its agent, animator and registry entry by hand,
  // which has to be repeated on each visit.
  void EnterTown() {
    Load("town");
    registry = SceneController::Instance();
    torvin = FindObject("Torvin");
    broom = FindObject("Broom", Inactive::Include);
    const auto mover = torvin->Add<CharacterMovementController>();
    mover->navAgent = torvin->Get<Walker>();
    mover->animator = animator = torvin->Get<Animator>();
    registry->characters.front().characterObject = mover;
  }

  std::shared_ptr<Profile> profile;
  Ref<SceneController> registry;
  Ref<Object> torvin;
  Ref<Object> broom;
  Ref<Animator> animator;
};

TEST_F(SceneRegistry, FindsThingsInAnyCaseButCharactersExactly) {
  EXPECT_EQ(registry->GetMarker("WELL"), FindObject("Well", Inactive::Include));
  EXPECT_EQ(registry->GetItem("broom"), broom);
  EXPECT_EQ(registry->GetCharacter(SceneController::Characters::Cat), &registry->characters[1]);
  EXPECT_EQ(registry->GetCharacter(torvin->Get<CharacterMovementController>()), &registry->characters[0]);

  // Broom exists, but under the items holder, so it is no marker.
  EXPECT_FALSE(registry->GetMarker("Broom"));
  EXPECT_FALSE(registry->GetCutsceneEvent("Fair"));
  EXPECT_FALSE(registry->GetCharacter("torvin"));
  EXPECT_FALSE(registry->GetCharacter(Object::Create("Stranger")->Add<CharacterMovementController>()));
  // Each failed lookup gives an empty result and a log line. A controller is named there by its
  // type, path and scene.
  for (const char* missing : {"Marker Broom", "CutsceneEvent Fair", "Character torvin",
                              "Character CharacterMovementController on /Stranger in \"town\""}) {
    EXPECT_TRUE(Logged(fmt::format("{} doesn't exist!", missing)));
  }
}

TEST_F(SceneRegistry, NamesFollowTheLanguage) {
  // There is no localization manager yet, so the name from the scene stands. Once one appears, the
  // key `baker` supplies the text.
  EXPECT_EQ(registry->characters[0].characterName, "Baker");
  Object::Create("Texts")->Add<LocalizationManager>();
  Step();
  EXPECT_EQ(registry->characters[0].characterName, "Bäcker");
}

TEST_F(SceneRegistry, RestoresWhatCanBeReadOfACharacter) {
  // The hash is what a record stores, one entry per layer.
  const int sit = animator->controller->layers[0].states[1].hash;
  const struct {
    records::Character record;
    Vec3 position;
    // The first two rows restore the pose, and the first also the state; the special value in the
    // second leaves Idle alone. A pose of two numbers can't be read, so Torvin stays at his place
    // in the scene. The last row names a character that the scene doesn't have, and Torvin is
    // untouched.
    std::string state;
  } cases[] = {
      {{"Torvin", true, "4,0,7,0,0,0,1", {sit, sit}}, {4, 0, 7}, "Sit"},
      {{"Torvin", false, "4,0,7,0,0,0,1", {records::Character::kNoAnimationStates}}, {4, 0, 7}, "Idle"},
      {{"Torvin", true, "4,0", {}}, {1, 0, 1}, "Idle"},
      {{"Quenna", true, "4,0,7,0,0,0,1", {sit}}, {1, 0, 1}, "Idle"},
  };
  for (const auto& [record, position, state] : cases) {
    SCOPED_TRACE(record.Name + record.Position);
    profile->Characters.CharactersList = {record};
    EnterTown();
    registry->LoadData();
    // Set in every row: a record that can't be used doesn't stop the loading.
    EXPECT_TRUE(registry->loaded);
    EXPECT_EQ(torvin->IsActive(), record.Active);
    EXPECT_EQ(torvin->Position(), position);
    EXPECT_EQ(animator->CurrentState()->name, state);
  }
}

TEST_F(SceneRegistry, DropsThePlaceholderObjectOnlyBesideRealOnes) {
  // The new profile's own record stays while it is the sole one. Once Fence is beside it, the next
  // load removes it.
  registry->LoadData();
  EXPECT_EQ(profile->Map.ObjectsList.size(), 1);
  profile->Map.ObjectsList.push_back({.Name = "Fence"});
  registry->LoadData();
  EXPECT_THAT(profile->Map.ObjectsList, testing::ElementsAre(testing::Field(&records::MapObject::Name, "Fence")));
}

TEST_F(SceneRegistry, ForgetsTheMapUntilTheOpeningHasBeenWatched) {
  profile->DaysSys.CutsceneFinished = false;
  // Loads the scene without EnterTown, as the test needs just the registry and the profile's
  // lists.
  Load("town");
  SceneController::Instance()->LoadData();
  EXPECT_TRUE(profile->Characters.CharactersList.empty());
  EXPECT_TRUE(profile->Map.ItemsList.empty());
}

TEST_F(SceneRegistry, WithoutAProfileNothingIsLoaded) {
  XmlLoader::SetProfile(nullptr);
  registry->LoadData();
  EXPECT_FALSE(registry->loaded);
  EXPECT_TRUE(Logged("Loader error!"));
}

TEST_F(SceneRegistry, ACarriedItemIsStillCarriedOnTheNextVisit) {
  // Puts the items in place first; the broom is then moved by hand to a pose that differs from the
  // scene's in parent, position, angle and scale.
  registry->LoadMapItems();
  broom->SetParent(torvin->FindChild("Back"));
  broom->SetLocalPosition({0, 0.5f, 0});
  broom->SetLocalAngles({0, 0, -90});
  broom->SetLocalScale({2, 2, 1});
  SceneController::SaveMapItem(broom, registry->GetCharacter("Torvin"), HoldBone::backBone);
  // Angles are read back between 0 and 360, so the -90 set above is written as 270.
  EXPECT_EQ(profile->Map.ItemsList.back().RotationOffset, "0:0:270");

  EnterTown();
  registry->LoadMapItems();
  EXPECT_EQ(broom->Path(), "/Torvin/Back/Broom");
  EXPECT_TRUE(broom->IsActive());
  EXPECT_EQ(broom->LocalPosition(), Vec3(0, 0.5f, 0));
  // Restored as -90, which reads back as any angle does.
  EXPECT_EQ(broom->LocalRotation(), Rotation::Euler({0, 0, -90}));
  EXPECT_EQ(broom->LocalAngles(), Vec3(0, 0, 270));
  EXPECT_EQ(broom->LocalScale(), Vec3(2, 2, 1));

  // Saved without a character, the item counts as no longer carried and is found under its holder
  // on the next visit.
  SceneController::SaveMapItem(broom, nullptr, HoldBone::backBone);
  EnterTown();
  registry->LoadMapItems();
  EXPECT_EQ(broom->Path(), "/Items/Broom");
}

TEST_F(SceneRegistry, TheLastRecordOfAnItemSaysWhereItGoes) {
  const struct {
    std::string character, bone, path;
  } cases[] = {{"Torvin", "elbow", "/Torvin/Hand/Broom"},
               {"Torvin", "leftHand", "/Items/Broom"},
               {"Mouse", "rightHand", "/Items/Broom"}};
  for (const auto& [character, bone, path] : cases) {
    // The first record would put the broom on the back at scale 1; any trace of it would show that
    // the wrong record was used. The zero scale in the second is not applied, so the broom keeps
    // its 3.
    profile->Map.ItemsList = {MapItem{"Broom", "Torvin", "backBone", "0:0:0", "0:0:0", "1:1:1"},
                              MapItem{"Broom", character, bone, "0:0:0", "0:0:0", "0:0:0"}};
    EnterTown();
    registry->LoadMapItems();
    EXPECT_EQ(broom->Path(), path) << bone;
    EXPECT_EQ(broom->LocalScale().x, 3);
  }
}

TEST_F(SceneRegistry, AnAnimatorResetWaitsOnlyWhereThereIsSomethingToReset) {
  std::string done;
  animator->SetTrigger("wave");
  // Trigger parameters are cleared at once, but the callback comes later. The reset of the whole
  // list was started first and still ends last.
  registry->ResetAnimatorParameters(registry->characters, false, [&] { done += "all "; });
  EXPECT_FALSE(animator->GetBool("wave"));
  registry->ResetAnimatorParameters(&registry->characters[0], true, [&] { done += "Torvin "; });
  // Cat has no animator, so the callback runs inside the call, before the one for Torvin that was
  // asked for earlier.
  registry->ResetAnimatorParameters(&registry->characters[1], true, [&] { done += "Cat "; });
  EXPECT_EQ(done, "Cat ");
  Step();
  EXPECT_EQ(done, "Cat Torvin ");
  // Every layer that has the state enters it.
  EXPECT_EQ(animator->CurrentState(0)->name, "Movement");
  EXPECT_EQ(animator->CurrentState(1)->name, "Movement");
  // This layer has no Movement state and stays where it was.
  EXPECT_EQ(animator->CurrentState(2)->name, "Blink");
  Step(7);
  EXPECT_EQ(done, "Cat Torvin all ");
}

// The smallest desktop profile that can take part: it takes the role when created, reports no save
// file and writes nothing.
class DesktopPlayer : public Component, public DesktopProfile {
  void OnCreate() override { TakeRole(); }
  bool HasSaveFile() const override { return false; }
  void SaveAsLastPlayed() override {}
};

TEST_F(SceneRegistry, TheDesktopTutorialChoosesTheViewAndBarsTheExit) {
  const auto player = Object::Create("Player")->Add<DesktopPlayer>();
  // The loop loads the tower four times; without this the player would go with the first load.
  player->Owner().KeepAcrossLoads();
  const struct {
    TutorialState tutorial;
    int step;
    bool lower, exit;
  } cases[] = {{TutorialState::DONTPLAY, 2, false, true},
               {TutorialState::FULL, 5, false, false},
               {TutorialState::FULL, 6, false, true},
               {TutorialState::SPECIAL, 3, true, true}};
  for (const auto& [tutorial, step, lower, exit] : cases) {
    SCOPED_TRACE(step);
    player->tutorial = tutorial;
    player->tutorialStep = step;
    Load("tower");
    // Gives the clip, which lasts 0.1 seconds, time to reach its end.
    Step(10);
    EXPECT_EQ(*SceneController::bottom, lower);
    EXPECT_EQ(FindObject("Registry")->Position().y, lower ? -5 : 0);
    // FindObject skips inactive objects by default, so finding one means that it is shown.
    EXPECT_EQ(bool(FindObject("Lower")), lower);
    EXPECT_EQ(bool(FindObject("Upper")), !lower);
    EXPECT_EQ(bool(FindObject("Exit")), exit);
  }
  // The last row left the lower view open. As the clip for the way up is missing, the button logs
  // that and the view stays.
  SceneController::Instance()->OnButtonUp();
  EXPECT_TRUE(Logged("windowAnimation or animationClipUp is null!"));
  EXPECT_TRUE(*SceneController::bottom);
}

}  // namespace
}  // namespace game

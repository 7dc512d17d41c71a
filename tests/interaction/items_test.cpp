#include "core/camera/camera_controller.h"
#include "core/localization/localization_manager.h"
#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/control.h"
#include "engine/widgets/scroll_view.h"
#include "interaction/collectibles/collectible_manager_mobile.h"
#include "interaction/effects/item_effects.h"
#include "interaction/inventory/toolbar_control.h"
#include "interaction/items/item_visibility.h"
#include "interaction/items/items_list.h"
#include "interaction/items/items_manager.h"
#include "meta/energy/energy_system.h"
#include "minigames/framework/minigame_ui.h"
#include "room.h"
#include "ui/menus/pause_menu_mobile.h"
#include "ui/tutorials/tutorial_progress_mobile.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;

/// "Thing0" and so on, each with an item of the same name.
Player WithThings(int count) {
  std::string items;
  for (int i = 0; i < count; ++i) items += fmt::format("  thing{0}: {{slotImage: emoji/🔑, text: Number {0}}}\n", i);
  return InRoom(fmt::format("\n  - {{use: kit/thing, name: Thing, repeat: {}, position: [-4, 1], step: [1, 0], "
                            "ItemBehaviour: {{item: test/thing$i}}}}",
                            count),
                items);
}

/// "Tool" has the item "tool" with those settings, and "Target" has those components.
Player WithTool(const std::string& settings, const std::string& target = "") {
  return InRoom(
      R"(
  - {use: kit/thing, name: Tool, position: [-2, 1], ItemBehaviour: {item: test/tool}}
  - {use: kit/thing, name: Other, position: [0, 1]}
  - {name: Sign, active: false}
  - {use: kit/thing, name: Target, position: [2, 1], )" +
          target + "}",
      "  prize: {slotImage: emoji/🏆}\n  tool: {slotImage: emoji/🔧, targetItemName: Target, " + settings + "}\n");
}

TEST(Picking, EveryCurveFliesToTheSlotWhileTheCameraIsHeld) {
  Player player = WithThings(4);
  const auto camera = CameraController::Instance();
  camera->zoom = true;
  using enum BezierCurve;
  for (int i = 0; const BezierCurve curve : {Cubic, Quadratic, Linear, Direct}) {
    ItemEffects::Instance()->bezierCurve = curve;
    player.Tap(fmt::format("Thing{}", i));
    const auto slot = SlotOf(fmt::format("thing{}", i++));
    player.Wait(0.4f);
    EXPECT_FALSE(slot->slotImage->Enabled());
    EXPECT_FALSE(camera->zoom);

    player.WaitUntil([&] { return slot->slotImage->Enabled(); });
    EXPECT_LT(glm::distance(Vec2(FindObject("Flight")->Position()), Vec2(slot->Owner().Position())), 1.2f);
    EXPECT_TRUE(camera->zoom);
    player.WaitUntil([] { return !IsShown("Flight"); }, 1.1f);
  }
  EXPECT_EQ(TimesLogged("False end 0"), 3);
  EXPECT_EQ(TimesLogged("True end 0"), 1);
}

TEST(Picking, AThingPickedAsTheBarHidesStillLandsAndFreesTheCamera) {
  Player player = WithThings(1);
  const auto camera = CameraController::Instance();
  camera->zoom = true;
  // As a win does: the slot is then made in a hidden bar, and it has not woken when the thing lands.
  MinigameUI::Instance()->ShowItemBar(false);
  player.Tap("Thing0");
  player.WaitUntil([] { return !IsShown("Flight"); }, 4);
  EXPECT_TRUE(camera->zoom);
}

TEST(Picking, AFlightThatIsCutShortDoesNotCountForTheNextScene) {
  Player player = WithThings(1);
  player.Tap("Thing0");
  player.Wait(0.3f);
  GameManagerMobile::Instance()->LoadScene("test", false, false);
  Arrive(player, "test");
  ClearLog();
  Take(player, "Thing0");
  EXPECT_TRUE(Logged("False end 0"));
}

TEST(Picking, TheObjectLingersUnseenUntilItsLastListedEvent) {
  Player player = InRoom(R"(
  - {name: Sign, repeat: 2, active: false}
  - use: kit/thing
    name: Key
    ItemBehaviour:
      item: items/door_key
      pickupEvents: [{each: [2, 1], item: {eventDelay: $it, eventTotrigger: {on: Sign$i, call: SetActive, with: true}}}]
  - {use: kit/thing, name: Twin, position: [2, 0], ItemBehaviour: {item: items/door_key}})");
  player.Tap("Key");
  player.Wait(0.7f);
  EXPECT_EQ(Find<SpriteRenderer>("Key")->Alpha(), 0);
  player.Wait(0.5f);
  EXPECT_FALSE(IsShown("Key"));
  EXPECT_TRUE(IsShown("Sign1"));

  Take(player, "Twin");
  EXPECT_THAT(Inventory(), ElementsAre("door_key"));
  LocalizationManager::Instance()->LoadLocalization("DE");
  player.Tap(SlotOf("door_key"));
  EXPECT_EQ(TextOf("Caption/Words"), "Hausschlüssel");
}

TEST(Picking, AStepTutorialAdmitsOnlyItsItemAndThatLeavesTheScene) {
  Player player = InRoom(R"(
  - {use: tutorials/steps, TutorialProgressMobile: {tutorialSteps: [{tutorialItemName: Key, offsetDescriptionWindow: true}]}}
  - {use: kit/thing, name: Key, position: [-4, 2], ItemBehaviour: {item: items/door_key}}
  - {use: kit/thing, name: Letter, position: [4, 2], ItemBehaviour: {item: items/sealed_letter}})");
  TutorialProgressMobile::Instance()->PlayTutorial();
  for (const char* thing : {"Letter", "Key", "Letter"}) Take(player, thing);
  EXPECT_THAT(Inventory(), ElementsAre("door_key", "sealed_letter"));
  EXPECT_FALSE(IsShown("Key") || IsShown("Letter"));
}

TEST(Picking, WithoutAnInterfaceItSaysSo) {
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - use: kit/items
  - {use: kit/thing, name: Key, ItemBehaviour: {item: items/door_key}})",
                                 {.bare = true});
  Take(player, "Key");
  EXPECT_TRUE(Logged("FATAL ERROR: Can't spawn inv slot"));
}

TEST(Inventory, TheSelectionMovesFromSlotToSlotAndAMissEndsIt) {
  Player player = WithThings(3);
  Take(player, "Thing0");
  Take(player, "Thing1");
  const auto isFramed = [](const char* name) { return SlotOf(name)->selectionFrame->Owner().IsActive(); };

  SlotOf("thing0")->Get<ItemSlotBehaviour>()->isLocked = true;
  player.Tap(SlotOf("thing0"));
  EXPECT_FALSE(HandControl::IsHolding());
  SlotOf("thing0")->Get<ItemSlotBehaviour>()->isLocked = false;

  player.Tap(SlotOf("thing0"));
  player.Tap(SlotOf("thing1"));
  EXPECT_TRUE(HandControl::IsHolding() && isFramed("thing1") && !isFramed("thing0"));
  EXPECT_FALSE(Logged("Target Not Found"));

  Take(player, "Thing2");
  EXPECT_TRUE(IsShown("Thing2")) << "a full hand picks nothing";
  EXPECT_FALSE(HandControl::IsHolding() || isFramed("thing1") || IsShown("Caption"));
}

TEST(Inventory, TheBarShowsTheNewestSlotAndItsArrowsFollow) {
  Player player = WithThings(8);
  const auto toolbar = ToolbarControl::Instance();
  const auto isInView = [&](const char* name) {
    return toolbar->itemBar->Viewport().ContainsScreenPoint(Target(SlotOf(name)).Middle());
  };
  const auto arrows = [] { return std::pair(IsShown("ArrowLeft"), IsShown("ArrowRight")); };
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(arrows(), std::pair(i > 5, false));
    Take(player, fmt::format("Thing{}", i));
    EXPECT_EQ(toolbar->inventoryStep, std::max(i - 4, 0));
  }
  EXPECT_TRUE(isInView("thing7") && !isInView("thing2"));

  Destroy(ObjectOf(SlotOf("thing7")));
  player.Wait(1);
  EXPECT_EQ(toolbar->inventoryStep, 2);
  TapSoon(player, "ArrowLeft");
  player.Wait(1);
  EXPECT_EQ(arrows(), std::pair(true, true));
  player.Screenshot("inventory");

  toolbar->SetInventoryPosition(0);
  player.Wait(1);
  EXPECT_EQ(arrows(), std::pair(false, true));
  EXPECT_TRUE(isInView("thing0"));
}

TEST(Inventory, APlainRowGetsItsArrowWithTheSeventhSlot) {
  Player player = InRoom(R"(
  - name: Canvas
    Canvas: {}
    children: [{use: inventory/plain_row, children: [{name: Row, children: [{name: Cell, repeat: 7, Image: {}}]}]}])");
  player.Tap("Next");
  EXPECT_FLOAT_EQ(FindObject("Row")->LocalPosition().x, -130);
  DestroyNow(FindObject("Cell6"));
  player.Step();
  EXPECT_FALSE(player.CanTap("plain_row/Next"));
}

TEST(Inventory, HoverLabelsTakeTheLastWordsOfTheName) {
  for (const auto& [name, label] : std::map<std::string, std::string>{
           {"lamp", "lamp"}, {"brass_key", "Key"}, {"a_b_c_d", "C D"}, {"old__key", " Key"}}) {
    EXPECT_EQ(ItemSlotBehaviour::HoverLabel(name), label);
  }
}

TEST(Using, EachKindOfUseActsOnTheTarget) {
  struct Case {
    std::string whenFound, target;
    std::function<bool()> happened;
  };
  const Case cases[] = {
      {"playAnimation", "ClipPlayer: {clip: {tracks: [{set: LocalPosition.y, keys: {0: 1, 0.2: 2}}]}}",
       [] { return FindObject("Target")->Position().y == 2; }},
      {"playAndDestroy", "", [] { return !IsShown("Target"); }},
      {"pick", "ItemBehaviour: {item: test/prize}", [] { return SlotOf("prize") && !IsShown("Target"); }},
      {"activateAnimatorParametar", "Animator: {controller: {parameters: {open: Bool}, states: {Idle: {}}}}",
       [] { return Find<Animator>("Target")->GetBool("open"); }},
      {"activateAnimatorParametar", "", [] { return Logged("Objekat: Target nema animator."); }},
      {"triggerEvent",
       "TqUsable: {usableEvents: [{usableName: tool, onUse: [{on: Sign, call: SetActive, with: true}]},"
       " {usableName: prize, onUse: [{call: Destroy}]}]}",
       [] { return IsShown("Sign") && IsShown("Target"); }},
      {"triggerEvent", "", [] { return Logged("TQ: Objekat: Target nema tq usable."); }}};
  for (const auto& [whenFound, target, happened] : cases) {
    SCOPED_TRACE(whenFound + " on " + target);
    Player player = WithTool(
        "usingType: usable, DestroyAfterUsing: true, parametarToActivate: open, whenFound: " + whenFound, target);
    Take(player, "Tool");
    Use(player, "tool", "Other");
    EXPECT_FALSE(happened());
    Use(player, "tool", "Target");
    EXPECT_TRUE(happened());
    EXPECT_FALSE(SlotOf("tool") || HandControl::IsHolding());
  }
}

TEST(Using, AnItemThatIsKeptWorksOnlyOnce) {
  Player player = WithTool("usingType: usable");
  Take(player, "Tool");
  Use(player, "tool", "Target");
  Use(player, "tool", "Target");
  EXPECT_EQ(TimesLogged("Target Found"), 1);
  EXPECT_THAT(Inventory(), ElementsAre("tool"));
}

TEST(Using, WhereNothingWatchesWhatIsInSightAnItemGoesBackToItsSlot) {
  Player player = WithTool("usingType: usable");
  Take(player, "Tool");
  // As in a view laid over nothing, played by itself, with the bar of the lasting interface.
  DestroyNow(ItemVisibility::Instance());
  Use(player, "tool", "Target");
  EXPECT_THAT(Inventory(), ElementsAre("tool"));
  EXPECT_FALSE(HandControl::IsHolding());
}

TEST(Using, AReusableItemCanBeTakenUpAgainUntilItsFinalTarget) {
  for (const std::string whenFound : {"pick", "playAnimation"}) {
    Player player = WithTool(
        "usingType: reusable, hasFinalTarget: true, finalTarget: {targetName: Target}, whenFound: " + whenFound +
        ", allowedTargetsNames: [{targetName: Other}, {targetName: Target, animationName: open}]");
    Take(player, "Tool");
    Use(player, "tool", "Other");
    EXPECT_FALSE(HandControl::IsHolding());
    EXPECT_EQ(player.CanTap("Other"), whenFound == "pick");
    Use(player, "tool", "Target");
    EXPECT_THAT(Inventory(), ElementsAre());
  }
}

TEST(Using, AThingHeldInPlacePulsesUntilItIsReleasedOrUsed) {
  Player player = WithTool("usingType: usable, NotGoingInInventory: true, whenFound: playAndDestroy");
  const Ref<Object> tool = FindObject("Tool");
  for (const char* next : {"Tool", "Target"}) {
    TapSoon(player, tool);
    player.Tap("Other");
    EXPECT_TRUE(HandControl::IsHolding() && tool->ChildCount() == 1 && tool->LocalScale() != Vec3(1));
    TapSoon(player, next);
    player.Wait(0.1f);
    EXPECT_TRUE(!HandControl::IsHolding() && tool->ChildCount() == 0 && tool->LocalScale() == Vec3(1));
  }
  EXPECT_FALSE(IsShown("Target"));
}

TEST(Using, ALockedItemIsFreedByItsClip) {
  Player player = WithTool("usingType: usable, DestroyAfterUsing: true",
                           "ItemBehaviour: {item: test/prize}, AnimationEvents: {}, "
                           "ClipPlayer: {clip: {events: [{at: 0.2, call: UnlockItem, with: Target}]}}");
  ItemsList::Instance()->LockItem(FindObject("Target"));
  Take(player, "Tool");
  Take(player, "Target");
  EXPECT_FALSE(SlotOf("prize"));
  Use(player, "tool", "Target");
  Take(player, "Target");
  EXPECT_THAT(Inventory(), ElementsAre("prize"));
}

TEST(Visibility, OnlyWhatIsOnScreenAndUncoveredIsInReach) {
  Player player = InRoom(R"(
  - {use: kit/thing, name: $thing, position: [$x, 0], each: [{thing: Clear, x: -4}, {thing: Covered, x: -2}, {thing: UnderSlot, x: 0}, {thing: Grazed, x: 2}, {thing: Away, x: 30}]}
  - {name: Cover, each: [-2, 2.7], position: [$it, 0, -1], BoxCollider: {}}
  - {name: Over, layer: SlotPrefab, position: [0, 0, -1], BoxCollider: {}}
  - {name: Bare, position: [4, 0]})");
  const auto tester = ItemVisibility::Instance();
  const std::map<std::string, std::pair<bool, bool>> expected{{"Clear", {true, true}},      {"Covered", {false, false}},
                                                              {"UnderSlot", {true, false}}, {"Grazed", {true, false}},
                                                              {"Away", {false, false}},     {"Bare", {false, false}}};
  for (const auto& [name, verdicts] : expected) {
    const Ref<Object> object = FindObject(name);
    EXPECT_EQ(std::pair(tester->CheckIfItemIsOnSceneAndHidden(name),
                        tester->VisibleCoin(object, object->Get<SpriteRenderer>(), 0.3f)),
              verdicts)
        << name;
  }
  EXPECT_FALSE(tester->CheckIfItemIsOnSceneAndHidden("Missing"));
}

TEST(Collectibles, AFindIsClaimedOnceAndRemembered) {
  Player player = Player::In("01_01_cottageDoor");
  Begin(player);
  player.Step(3);
  player.Tap("Jar");  // Ends the lesson, which lets nothing else be taken.
  const auto entry = [] {
    return CollectibleManagerMobile::Instance()
        ->contentPauseMenu->FindChild("Clover")
        ->Get<CollectibleInstanceMobile>();
  };
  EXPECT_TRUE(entry()->lockedImg->Owner().IsActive());
  Take(player, "Clover");
  EXPECT_FALSE(IsShown("Clover"));
  EXPECT_EQ(Preferences::GetText("Clover"), "Clover_completed");

  const int energy = EnergySystem::Instance()->CurrentEnergy();
  TapSoon(player, "PauseButton");
  FindFirst<PauseMenuMobile>(Inactive::Include)->CollectibleActiveState();
  player.Wait(1);
  player.Screenshot("collectibles");
  TapSoon(player, entry()->claimButton);
  entry()->ClaimReward(10);
  EXPECT_EQ(EnergySystem::Instance()->CurrentEnergy(), energy + 10);

  player.Restart("01_01_cottageDoor");
  EXPECT_TRUE(entry()->rewardCollectedImg->Owner().IsActive() && !entry()->claimButton->Owner().IsActive());
}

}  // namespace
}  // namespace game

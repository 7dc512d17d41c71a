/*
 * Plays picking and the inventory bar through a simulated player in small rooms built from inline
 * YAML. A test taps a thing, lets time pass until its flight to the bar has landed, and then reads
 * the slot, the log or the hand. Flight, camera, toolbar and held slot are reached through
 * singletons and statics, so what one step leaves there is seen by the next. Several tests
 * therefore set a flag or clear the log just before the step they check.
 */
#include "core/camera/camera_controller.h"
#include "core/localization/localization_manager.h"
#include "engine/content/assets.h"
#include "engine/widgets/control.h"
#include "engine/widgets/scroll_view.h"
#include "interaction/effects/item_effects.h"
#include "interaction/inventory/item_slot_behaviour.h"
#include "interaction/inventory/toolbar_control.h"
#include "interaction/items/item_behaviour.h"
#include "minigames/framework/minigame_ui.h"
#include "room.h"
#include "ui/tutorials/tutorial_progress_mobile.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;

/// "Thing0" and so on, each with an item of the same name.
Player WithThings(int count) {
  // The entries are indented by two spaces because InRoom puts them under "Item:" in the data
  // file. Doubled braces are fmt's escape: for i = 1 the line reads "  thing1: {slotImage:
  // emoji/🔑, text: Number 1}".
  std::string items;
  for (int i = 0; i < count; ++i) items += fmt::format("  thing{0}: {{slotImage: emoji/🔑, text: Number {0}}}\n", i);
  // Thing i stands at x = -4 + i and carries the item "test/thing" + i, so a test can go from the
  // thing to its slot by the number alone.
  return InRoom(fmt::format("\n  - {{use: kit/thing, name: Thing, repeat: {}, position: [-4, 1], step: [1, 0], "
                            "ItemBehaviour: {{item: test/thing$i}}}}",
                            count),
                items);
}

TEST(Picking, EveryCurveFliesToTheSlotWhileTheCameraIsHeld) {
  Player player = WithThings(4);
  const auto camera = CameraController::Instance();
  camera->zoom = true;
  using enum BezierCurve;
  // The counter moves on in the SlotOf line, after the tap has used it, so both speak of the same
  // number. Each curve gets a thing of its own.
  for (int i = 0; const BezierCurve curve : {Cubic, Quadratic, Linear, Direct}) {
    ItemEffects::Instance()->bezierCurve = curve;
    player.Tap(fmt::format("Thing{}", i));
    const auto slot = SlotOf(fmt::format("thing{}", i++));
    // At 0.4 seconds the thing is still in flight: its slot exists already, with the picture off,
    // and zooming is held.
    player.Wait(0.4f);
    EXPECT_FALSE(slot->slotImage->Enabled());
    EXPECT_FALSE(camera->zoom);

    // The picture comes on while the flight is within 1.2 units of the slot, and the camera is
    // free by then. The flying object itself may go a little later.
    player.WaitUntil([&] { return slot->slotImage->Enabled(); });
    EXPECT_LT(glm::distance(Vec2(FindObject("Flight")->Position()), Vec2(slot->Owner().Position())), 1.2f);
    EXPECT_TRUE(camera->zoom);
    player.WaitUntil([] { return !IsShown("Flight"); }, 1.1f);
  }
  // Four flights have to give four end lines, three of one kind and one of the other.
  EXPECT_EQ(TimesLogged("False end 0"), 3);
  EXPECT_EQ(TimesLogged("True end 0"), 1);
}

TEST(Picking, AThingPickedAsTheBarHidesStillLandsAndFreesTheCamera) {
  Player player = WithThings(1);
  const auto camera = CameraController::Instance();
  // Zooming starts out allowed, so the last check shows that the flight gave back what it had
  // taken.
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
  // 0.3 seconds is too short for a landing, since the first test still finds the slot's picture
  // off at 0.4. The scene is thus reloaded in mid-flight.
  player.Wait(0.3f);
  GameManagerMobile::Instance()->LoadScene("test", false, false);
  Arrive(player, "test");
  // Without this, a line logged before the reload could satisfy the check below.
  ClearLog();
  Take(player, "Thing0");
  EXPECT_TRUE(Logged("False end 0"));
}

TEST(Picking, TheObjectLingersUnseenUntilItsLastListedEvent) {
  // The first event is due after 2 seconds and the second after 1. The Key is gone at 1.2 seconds,
  // when just the second has run: the last in the list decides, not the longest delay.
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
  // The picture is already invisible while the object itself lives on for its events.
  EXPECT_EQ(Find<SpriteRenderer>("Key")->Alpha(), 0);
  player.Wait(0.5f);
  EXPECT_FALSE(IsShown("Key"));
  EXPECT_TRUE(IsShown("Sign1"));

  // Twin carries the item that the bar already holds, and the bar still shows a single door_key.
  Take(player, "Twin");
  EXPECT_THAT(Inventory(), ElementsAre("door_key"));
  // The language changes after the slot was made, so a German caption shows that the words are
  // looked up at the tap.
  LocalizationManager::Instance()->LoadLocalization("DE");
  player.Tap(SlotOf("door_key"));
  EXPECT_EQ(TextOf("Caption/Words"), "Schlüssel");
}

TEST(Picking, AStepTutorialAdmitsOnlyItsItemAndThatLeavesTheScene) {
  Player player = InRoom(R"(
  - {use: tutorials/steps, TutorialProgressMobile: {tutorialSteps: [{tutorialItemName: Key, offsetDescriptionWindow: true}]}}
  - {use: kit/thing, name: Key, position: [-4, 2], ItemBehaviour: {item: items/door_key}}
  - {use: kit/thing, name: Letter, position: [4, 2], ItemBehaviour: {item: items/sealed_letter}})");
  TutorialProgressMobile::Instance()->PlayTutorial();
  // The order of the bar tells which taps counted. Had the first tap on Letter been accepted,
  // sealed_letter would stand before door_key.
  for (const char* thing : {"Letter", "Key", "Letter"}) Take(player, thing);
  EXPECT_THAT(Inventory(), ElementsAre("door_key", "sealed_letter"));
  EXPECT_FALSE(IsShown("Key") || IsShown("Letter"));
}

TEST(Picking, WithoutAnInterfaceItSaysSo) {
  // InRoom would bring in kit/minigame, so the room is listed by hand here.
  Player player = Player::InYaml(R"(
  - use: kit/camera
  - use: kit/items
  - {use: kit/thing, name: Key, ItemBehaviour: {item: items/door_key}})",
                                 {.bare = true});
  Take(player, "Key");
  EXPECT_TRUE(Logged("FATAL ERROR: Can't spawn inv slot"));
}

TEST(Inventory, AThingThatIsAlsoASlotIsMadeOfTheThingsDefinitionOnBothSides) {
  Player player = InRoom(R"(
  - name: Board
    Canvas: {}
    children:
      - {use: inventory/slot, name: Both, ItemSlotBehaviour: {item: test/own}, ItemBehaviour: {item: test/lamp}})",
                         "  lamp: {text: Lamp}\n  own: {text: Own}\n");
  player.Step(3);
  const Ref<Object> both = FindObject("Board/Both");
  const std::shared_ptr<Item> asSlot = both->Get<ItemSlotBehaviour>()->item, asThing = RunTimeItemOn(both);
  // The two run-time items must be separate objects, though the checks below want both made from
  // "test/lamp". The slot's own setting, "test/own", loses.
  ASSERT_TRUE(asSlot && asThing && asSlot != asThing);
  for (const std::shared_ptr<Item>& item : {asSlot, asThing}) {
    EXPECT_EQ(item->Name(), "lamp");
    EXPECT_EQ(item->text, "Lamp");
    // Addresses are compared, so an equal copy of the definition would not pass.
    EXPECT_EQ(&item->Definition(), FindAsset<Item>("test/lamp").get());
  }
}

TEST(Inventory, TheSelectionMovesFromSlotToSlotAndAMissEndsIt) {
  Player player = WithThings(3);
  Take(player, "Thing0");
  Take(player, "Thing1");
  const auto isFramed = [](const char* name) { return SlotOf(name)->selectionFrame->Owner().IsActive(); };

  // A locked slot does not go into the hand. The lock is taken off again before the selection
  // itself is tried.
  SlotOf("thing0")->Get<ItemSlotBehaviour>()->isLocked = true;
  player.Tap(SlotOf("thing0"));
  EXPECT_FALSE(HandControl::IsHolding());
  SlotOf("thing0")->Get<ItemSlotBehaviour>()->isLocked = false;

  player.Tap(SlotOf("thing0"));
  // A tap on a second slot while the first is held moves the selection, and must not be treated as
  // using thing0 on a wrong target.
  player.Tap(SlotOf("thing1"));
  EXPECT_TRUE(HandControl::IsHolding() && isFramed("thing1") && !isFramed("thing0"));
  EXPECT_FALSE(Logged("Target Not Found"));

  // thing1 is still held here, so the tap counts as a miss: Thing2 stays in the room, and hand,
  // frame and caption are all cleared.
  Take(player, "Thing2");
  EXPECT_TRUE(IsShown("Thing2")) << "a full hand picks nothing";
  EXPECT_FALSE(HandControl::IsHolding() || isFramed("thing1") || IsShown("Caption"));
}

TEST(Inventory, ATapOnAnotherSlotGivesBackOnlyAHeldSlotOfTheBar) {
  for (const bool inBar : {true, false}) {
    SCOPED_TRACE(inBar ? "held in the bar" : "held elsewhere");
    Player player = WithThings(2);
    Take(player, "Thing0");
    Take(player, "Thing1");
    const Ref<TqSlot> held = SlotOf("thing0");
    player.Tap(held);
    // The slot is hung under the minigame and moved up by 4, so it is still the held one but no
    // longer belongs to the bar.
    if (!inBar) {
      held->Owner().SetParent(FindObject("Minigame"));
      held->Owner().Move({0, 4, 0});
    }
    // Switching the picture off by hand makes the giving back visible: it comes on again for a
    // slot in the bar and stays off for one elsewhere. The hand passes to thing1 in both cases.
    held->DisableSlotImage();
    player.Step(2);
    player.Tap(SlotOf("thing1"));
    EXPECT_EQ(held->slotImage->Enabled(), inBar);
    EXPECT_EQ(*ItemSlotBehaviour::holdingItem, ObjectOf(SlotOf("thing1")));
  }
}

TEST(Inventory, TheBarShowsTheNewestSlotAndItsArrowsFollow) {
  Player player = WithThings(8);
  const auto toolbar = ToolbarControl::Instance();
  const auto isInView = [&](const char* name) {
    return toolbar->itemBar->Viewport().ContainsScreenPoint(Target(SlotOf(name)).Middle());
  };
  const auto arrows = [] { return std::pair(IsShown("ArrowLeft"), IsShown("ArrowRight")); };
  for (int i = 0; i < 8; ++i) {
    // This is read before thing i is taken. With five things the step is still 0 and no arrow
    // shows; the sixth (i = 5) makes it 1, so the left arrow is there from i = 6 on.
    EXPECT_EQ(arrows(), std::pair(i > 5, false));
    Take(player, fmt::format("Thing{}", i));
    EXPECT_EQ(toolbar->inventoryStep, std::max(i - 4, 0));
  }
  EXPECT_TRUE(isInView("thing7") && !isInView("thing2"));

  // Eight slots stood at step 3. With seven left the bar falls back to step 2, and one tap to the
  // left then leaves slots hidden on both sides.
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

TEST(Inventory, ASlotIsLabelledWhereverItsColliderIs) {
  Player player = WithThings(8);
  for (int i = 0; i < 8; ++i) Take(player, fmt::format("Thing{}", i));
  player.Hover(SlotOf("thing7"));
  EXPECT_TRUE(IsShown("HoverBox"));
  EXPECT_EQ(TextOf("HoverBox/Words"), "thing7");

  // Scrolled out of the bar's view, over the room, where no widget is.
  const Vec2 hidden = Target(SlotOf("thing0")).Middle();
  // The point must lie outside the bar's view, or the label below would prove nothing about the
  // collider.
  ASSERT_FALSE(ToolbarControl::Instance()->itemBar->Viewport().ContainsScreenPoint(hidden));
  player.Hover(Target::AtPixel(hidden));
  EXPECT_FALSE(Pointer::IsOverWidget());
  EXPECT_EQ(TextOf("HoverBox/Words"), "thing0");
}

TEST(Inventory, APlainRowGetsItsArrowWithTheSeventhSlot) {
  Player player = InRoom(R"(
  - name: Canvas
    Canvas: {}
    children: [{use: inventory/plain_row, children: [{name: Row, children: [{name: Cell, repeat: 7, Image: {}}]}]}])");
  player.Tap("Next");
  EXPECT_FLOAT_EQ(FindObject("Row")->LocalPosition().x, -130);
  // DestroyNow takes the cell away before the next step, so the row counts six cells there and
  // withdraws its arrow.
  DestroyNow(FindObject("Cell6"));
  player.Step();
  EXPECT_FALSE(player.CanTap("plain_row/Next"));
}

TEST(Inventory, HoverLabelsTakeTheLastWordsOfTheName) {
  // A name without an underscore stays as it is, small letter included. "a_b_c_d" keeps its last
  // two parts; "old__key" has an empty part before "key", which leaves the leading space.
  for (const auto& [name, label] : std::map<std::string, std::string>{
           {"lamp", "lamp"}, {"brass_key", "Key"}, {"a_b_c_d", "C D"}, {"old__key", " Key"}}) {
    EXPECT_EQ(ItemSlotBehaviour::HoverLabel(name), label);
  }
}

}  // namespace
}  // namespace game

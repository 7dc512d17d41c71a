/*
 * Follows items from being taken to being used, and collectibles from being found to being
 * claimed. WithTool() builds a small room with one tool, one right target and one wrong one, and
 * the tests vary the tool's settings and the target's components. They act through Take() and
 * Use() and then look at the bar, the hand, the target and the log. The collectible tests look at
 * stored preferences as well, which carry a find over a restart.
 */
#include "core/localization/localization_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/control.h"
#include "interaction/collectibles/collectible_manager_mobile.h"
#include "interaction/items/item_visibility.h"
#include "interaction/items/items_list.h"
#include "interaction/items/items_manager.h"
#include "meta/energy/energy_system.h"
#include "room.h"
#include "ui/menus/pause_menu_mobile.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;

/// "Tool" has the item "tool" with those settings, and "Target" has those components.
Player WithTool(const std::string& settings, const std::string& target = "") {
  // The settings go into the tool's data after its target's name, and the target text goes inside
  // the braces of "Target". Both must therefore be written as "key: value" pairs. An empty target
  // leaves a trailing comma, which YAML allows.
  return InRoom(
      R"(
  - {use: kit/thing, name: Tool, position: [-2, 1], ItemBehaviour: {item: test/tool}}
  - {use: kit/thing, name: Other, position: [0, 1]}
  - {name: Sign, active: false}
  - {use: kit/thing, name: Target, position: [2, 1], )" +
          target + "}",
      "  prize: {slotImage: emoji/🏆}\n  tool: {slotImage: emoji/🔧, targetItemName: Target, " + settings + "}\n");
}

TEST(Using, EachKindOfUseActsOnTheTarget) {
  struct Case {
    std::string whenFound, target;
    std::function<bool()> happened;
  };
  // Each row sets what happens on use, the target's components and a sign that it happened. Two
  // rows leave out the component that is needed and expect a message in its place. In the event
  // row just the entry named "tool" may run: "Sign" appears, and "Target" survives the Destroy
  // listed under "prize".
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
    // The wrong target comes first, so the sign can't already have been there before the real use.
    // The tool must survive this, as it is used again right after.
    Use(player, "tool", "Other");
    EXPECT_FALSE(happened());
    Use(player, "tool", "Target");
    EXPECT_TRUE(happened());
    EXPECT_FALSE(SlotOf("tool") || HandControl::IsHolding());
  }
}

TEST(Using, AnItemThatIsKeptWorksOnlyOnce) {
  // Without DestroyAfterUsing the tool stays in the bar, yet its second use on the same target
  // must not count as a find.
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
  // "Target" is the tool's proper target, but without the visibility check the tool must return to
  // its slot and leave the hand empty.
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
    // After "pick" the first target can still be tapped, and after "playAnimation" it can't.
    EXPECT_EQ(player.CanTap("Other"), whenFound == "pick");
    Use(player, "tool", "Target");
    // The final target uses the tool up, although no setting here asks for it to be destroyed.
    EXPECT_THAT(Inventory(), ElementsAre());
  }
}

TEST(Using, AReusableItemIsHeldUntilItsTargetHasPlayed) {
  Player player = InRoom(R"(
  - {use: kit/thing, name: Tool, position: [-2, 1], ItemBehaviour: {item: test/tool}}
  - {use: kit/thing, name: Prize, position: [0, 1], ItemBehaviour: {item: test/prize}}
  - {use: kit/thing, name: Target, position: [2, 1],
     ClipPlayer: {clip: {tracks: [{set: LocalPosition.y, keys: {0: 1, 2: 2}}]}}})",
                         "  prize: {slotImage: emoji/🏆}\n  tool: {slotImage: emoji/🔧, usingType: reusable, "
                         "whenFound: playAnimation, allowedTargetsNames: [{targetName: Target}]}\n");
  Take(player, "Tool");
  Use(player, "tool", "Target");
  // The target's clip runs to its key at 2 seconds, and the tool stays in hand meanwhile. The tap
  // on "Prize" falls into that time and is refused.
  EXPECT_TRUE(HandControl::IsHolding());
  player.Tap("Prize");
  player.Wait(0.2f);
  EXPECT_TRUE(Logged("Hand is not empty"));
  player.Wait(1.3f);
  EXPECT_FALSE(HandControl::IsHolding());
  // The same prize can be taken once the hand is free, and the reusable tool is back in the bar
  // before it.
  Take(player, "Prize");
  EXPECT_THAT(Inventory(), ElementsAre("tool", "prize"));
}

TEST(Using, AThingHeldInPlacePulsesUntilItIsReleasedOrUsed) {
  Player player = WithTool("usingType: usable, NotGoingInInventory: true, whenFound: playAndDestroy");
  const Ref<Object> tool = FindObject("Tool");
  // The first round lets go by tapping the tool again, the second by using it on its target.
  // Running both on one tool also shows that it can be taken up again after a release.
  for (const char* next : {"Tool", "Target"}) {
    TapSoon(player, tool);
    // A tap on something that is no target does not end the hold. While held, the tool has one
    // extra child and a changing scale.
    player.Tap("Other");
    EXPECT_TRUE(HandControl::IsHolding() && tool->ChildCount() == 1 && tool->LocalScale() != Vec3(1));
    TapSoon(player, next);
    player.Wait(0.1f);
    // Both ways out must remove the child and bring the scale back to exactly 1, or the next round
    // would start from a changed size.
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
  // This attempt must fail, because the lock is still on. The clip's event at 0.2 seconds takes it
  // off after the tool is used, and then the same attempt succeeds.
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
  // The first verdict is whether the object is in reach by name, true for "Clear" in spite of the
  // method's name. The second, from VisibleCoin, is stricter. "UnderSlot" lies behind something on
  // the slot layer, and "Grazed" has a cover centred 0.7 to its side: both pass the first check
  // and fail the second.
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
  // Looked up anew each time, because the restart at the end builds the scene again and an entry
  // kept from before would be out of date.
  const auto entry = [] {
    return CollectibleManagerMobile::Instance()
        ->contentPauseMenu->FindChild("Clover")
        ->Get<CollectibleInstanceMobile>();
  };
  EXPECT_TRUE(entry()->lockedImg->Owner().IsActive());
  Take(player, "Clover");
  EXPECT_FALSE(IsShown("Clover"));
  // The stored text is the title, an underscore and the state, and the state is what claiming
  // changes below.
  EXPECT_EQ(Preferences::GetText("Clover"), "Clover_completed");

  const int energy = EnergySystem::Instance()->CurrentEnergy();
  TapSoon(player, "PauseButton");
  TapSoon(player, "OpenCollectibles");
  player.Wait(1);
  player.Screenshot("collectibles");
  ASSERT_TRUE(entry()->completedImg->Owner().IsActive());
  TapSoon(player, entry()->claimButton);
  // The reward is 10 energy. After it the button can't be tapped, so the same find is not paid
  // twice.
  EXPECT_EQ(EnergySystem::Instance()->CurrentEnergy(), energy + 10);
  EXPECT_EQ(Preferences::GetText("Clover"), "Clover_claimed");
  EXPECT_FALSE(player.CanTap(entry()->claimButton));
  EXPECT_TRUE(entry()->rewardCollectedImg->Owner().IsActive() && !entry()->completedImg->Owner().IsActive());

  // After the restart the entry can know its state from the preferences alone, and it must come up
  // as collected, with no button.
  player.Restart("01_01_cottageDoor");
  EXPECT_TRUE(entry()->rewardCollectedImg->Owner().IsActive() && !entry()->claimButton->Owner().IsActive());
}

TEST(Collectibles, AClaimGoesByTheTitleWhichNoLanguageChanges) {
  // Stored before the entries read their state. Split at its underscores, "Clover_x_claimed" gives
  // "x" as the state, which is none of the known ones, so the entry stays locked although the text
  // ends in "claimed".
  Player player = Player::In("01_01_cottageDoor", {.prepare = [] {
                               Preferences::SetText("Shell", "Shell_completed");
                               Preferences::SetText("Clover", "Clover_x_claimed");
                             }});
  const auto manager = CollectibleManagerMobile::Instance();
  const auto entry = [&](const char* name) {
    return manager->contentPauseMenu->FindChild(name)->Get<CollectibleInstanceMobile>();
  };
  EXPECT_TRUE(entry("Shell")->claimButton->Owner().IsActive());
  EXPECT_TRUE(entry("Clover")->lockedImg->Owner().IsActive()) << "its state is the second field";
  EXPECT_EQ(entry("Shell")->title->text, "Shell");
  EXPECT_EQ(entry("Shell")->description->text, "Somebody brought it home and left it in the kitchen.");

  // The title is also part of the key for the stored state. If it were translated, a find made in
  // one language would not be recognised in another.
  LocalizationManager::Instance()->LoadLocalization("DE");
  player.Step();
  EXPECT_EQ(entry("Shell")->title->text, "Shell");

  // Gives the "Feather" entry a foreign title to show which name a claim uses. The state is
  // written under "Shell", and nothing is stored under the entry's own object name.
  entry("Feather")->title->text = "Shell";
  entry("Feather")->ClaimReward(0);
  EXPECT_EQ(Preferences::GetText("Shell"), "Shell_claimed");
  EXPECT_FALSE(Preferences::Has("Feather"));
}

}  // namespace
}  // namespace game

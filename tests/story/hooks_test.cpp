/*
 * Checks the hooks that animation clips and editors call on a scene: switching objects, moving
 * characters, changing the inventory bar and reporting missing entries. Trackers and DesktopBar
 * take roles that the hooks look for, and Trackers writes what it hears into told, in the order of
 * the calls. Most tests build a small scene from YAML, call a hook or let a clip call it, and
 * compare the scene or that list. The parent an object hangs under decides which tracker hears of
 * it, so the trees in the YAML are part of what is tested.
 */
#include "core/edition/desktop_front_end.h"
#include "core/edition/trackers.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/content/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "interaction/inventory/item_slot_behaviour.h"
#include "interaction/inventory/tq_slot.h"
#include "interaction/items/composite_item.h"
#include "interaction/items/items_list.h"
#include "story/hooks/animation_editor.h"
#include "story/hooks/animation_events.h"
#include "story/hooks/inventory_slots.h"
#include "support/log_watch.h"
#include "support/player.h"

namespace game {
namespace {

using support::Find;
using support::IsShown;
using support::Logged;
using support::Player;
using testing::ElementsAre;

/// Stands in for the desktop edition's trackers, and lists what they are told.
class Trackers : public Component, public ItemTracker, public ObjectTracker, public TriggerTracker {
 public:
  std::vector<std::string> told;

  // Each role is taken separately, since the class plays three. With withItems false nobody is the
  // item tracker, and the hooks have to cope without one.
  static Trackers& Add(bool withItems = true) {
    Trackers& trackers = *Object::Create("Trackers")->Add<Trackers>();
    if (withItems) trackers.ItemTracker::TakeRole();
    trackers.ObjectTracker::TakeRole();
    trackers.TriggerTracker::TakeRole();
    return trackers;
  }

  // Written as item/object and change; an empty object name leaves the part after the slash blank,
  // as in "item chest/ destroy".
  void ChangeItemState(const std::shared_ptr<Item>& item, const std::string& name, bool,
                       ItemTracker::Change change) override {
    // Indexed by the enum's value, so the words must stay in the order of ItemTracker::Change;
    // at() throws for a value past the end.
    constexpr std::array kNames{"picked", "unlock", "lock", "destroy", "disable", "enable", "activate"};
    told.push_back(fmt::format("item {}/{} {}", item->Name(), name, kNames.at(static_cast<int>(change))));
  }
  void ChangeObjectState(const std::string& name, bool, ObjectTracker::Change change) override {
    told.push_back(fmt::format("object {} {}", name, kOtherNames.at(static_cast<int>(change))));
  }
  void CheckGameManagerData() override {}
  void ChangeTriggerState(const std::string& name, bool, TriggerTracker::Change change) override {
    told.push_back(fmt::format("trigger {} {}", name, kOtherNames.at(static_cast<int>(change))));
  }
  void SaveSceneProgress() override {}

 private:
  // Shared by objects and triggers, so both Change enums must run in this order.
  static constexpr std::array kOtherNames{"destroy", "disable", "enable", "activate"};
};

TEST(AnimationHooks, AClipChangesTheSceneAndTheTrackersHearOfIt) {
  // Without trackers first: the clip must change the scene just the same when nobody listens.
  for (const bool isTracked : {false, true}) {
    Player player = Player::In("hooks", {.bare = true});
    const Trackers* trackers = isTracked ? &Trackers::Add() : nullptr;
    player.Tap("Egg");
    EXPECT_FALSE(player.CanTap("Egg"));
    player.Wait(1.2f);
    EXPECT_TRUE(IsShown("Chick") && !IsShown("Egg") && !IsShown("Words"));
    EXPECT_EQ(Find<SpriteRenderer>("Butterfly")->color.a, 1);
    player.Screenshot("hooks");
    // ElementsAre demands this very order and no further entry.
    if (trackers)
      EXPECT_THAT(trackers->told, ElementsAre("object Burst enable", "object Chick enable", "object Egg destroy"));
  }
}

// The second parent's name speaks of items and objects at once, so Loose can count as either kind.
constexpr const char* kKinds = R"(
  - {name: Clip, AnimationEvents: {}}
  - {name: Scene ITEMS and objects, ItemsList: {}, children: [{name: Chest}, {name: Loose}]}
  - {name: My Triggers, children: [{name: Door}]}
  - {name: Scenery, children: [{name: Tree}]}
)";

TEST(AnimationHooks, AnObjectsParentTellsWhichTrackerHears) {
  Player player =
      Player::InYaml(kKinds, {.files = {{"data/test.yaml", "Item: {chest: {locked: true}}"}}, .bare = true});
  // Makes Chest a locked item. Loose hangs under the same parent without such an entry, and
  // nothing is recorded for it while there is an item tracker.
  ItemsList::Instance()->lockedItems.emplace_back(FindAsset<Item>("test/chest"), FindObject("Chest"));
  const Trackers& trackers = Trackers::Add();
  AnimationEvents& hooks = *Find<AnimationEvents>("Clip");
  hooks.dontSaveAtTheEndOfAnimation = true;
  AnimationEvents::SaveUnlockItem("Chest");
  for (const char* name : {"Chest", "Loose", "Door", "Tree"}) {
    // Four names times three hooks make twelve calls but just three records: two for Chest and one
    // for Door. Loose and Tree leave none.
    hooks.objectToEnable = hooks.objectToDisable = FindObject(name);
    AnimationEvents::ActivateObject(name);
    hooks.DisableObject();
    hooks.EnableObject();
  }
  // A locked item is recorded as destroyed, whatever the hook.
  EXPECT_THAT(trackers.told, ElementsAre("item chest/chest unlock", "item chest/ destroy", "item chest/ destroy",
                                         "trigger Door disable"));
}

TEST(AnimationHooks, OnlySwitchingTriesTheNextKindWhenATrackerIsMissing) {
  Player player = Player::InYaml(kKinds, {.bare = true});
  // No item tracker this time. Under the parent that names both kinds, EnableObject goes on to the
  // object tracker while ActivateObject gives up, so one record is left from two calls.
  const Trackers& trackers = Trackers::Add(false);
  AnimationEvents& hooks = *Find<AnimationEvents>("Clip");
  hooks.objectToEnable = FindObject("Loose");
  AnimationEvents::ActivateObject("Loose");
  hooks.EnableObject();
  EXPECT_THAT(trackers.told, ElementsAre("object Loose enable"));
}

TEST(AnimationHooks, AClipCanRememberAChangeBeforeItMakesItAndTidyUpAfterItself) {
  Player player = Player::InYaml(R"(
  - {name: Canvas, Canvas: {}, children: [{name: Shade, tag: Blocker, Image: {}}]}
  - name: Objects
    children:
      - {name: Spark, active: false}
      - name: Ghost
        position: [2, 1]
        SpriteRenderer: {}
        Animator: {}
        AnimationEvents: {particles: [Spark]}
        ClipPlayer:
          playOnEnable: true
          clip:
            events:
              - {at: 0.1, call: SaveDestroyObject}
              - {at: 0.1, call: SaveEnableParticle, with: 1}
              - {at: 0.1, call: SpawnParticleEffect, with: 1}
              - {at: 0.1, call: FadeInBlocker}
              - {at: 0.1, call: FadeOut}
              - {at: 0.2, call: DestroyAnimation}
)",
                                 {.bare = true});
  const Trackers& trackers = Trackers::Add();
  // The image tagged Blocker is already transparent when the scene starts; the clip's
  // FadeInBlocker later brings it to 0.5.
  EXPECT_EQ(Find<Image>("Shade")->FadeAlpha(), 0);
  player.Wait(0.7f);
  // The clip counts particles from 1, so 1 is Spark, the only entry. Ghost is recorded as
  // destroyed but is still there below: SaveDestroyObject tells the tracker and leaves the object
  // alone.
  EXPECT_THAT(trackers.told, ElementsAre("object Ghost destroy", "object Spark enable"));
  EXPECT_FALSE(IsShown("Objects/Spark"));
  EXPECT_EQ(FindObject("Spark")->Position(), Vec3(2, 1, 0));
  EXPECT_EQ(Find<Image>("Shade")->FadeAlpha(), 0.5f);
  const Ref<Object> ghost = FindObject("Ghost");
  EXPECT_EQ(ghost->Get<SpriteRenderer>()->color.a, 0);
  // DestroyAnimation takes away the ClipPlayer but neither Ghost nor its Animator.
  EXPECT_TRUE(!ghost->Get<ClipPlayer>() && ghost->Get<Animator>());
}

TEST(AnimationHooks, ACharacterWalksTurnsOrJumpsToItsMarker) {
  Player player = Player::InYaml(R"(
  - {name: Well, position: [2, 0, 0], rotation: [0, 270, 0]}
  - {name: Gate, position: [-3, 0, 1], rotation: [0, 90, 0]}
  - {use: map/character, name: Vessa}
  - name: Registry
    SceneController: {isKeyholt: true, characters: [{character: Vessa, characterObject: Vessa, characterAnimator: Vessa}]}
    AnimationEditor:
      characterEvents:
        - {character: Vessa, eventToDo: move, marker: Well}
        - {character: Vessa, eventToDo: face, marker: Well}
        - {character: Vessa, eventToDo: teleport, marker: Gate, faceMarker: true}
)",
                                 {.bare = true});
  // After the walk she faces 90, not the marker's 270. The face event then turns her to that 270,
  // and the jump takes both place and angle from Gate, as faceMarker is set.
  const std::pair<Vec3, float> poses[] = {{{2, 0, 0}, 90}, {{2, 0, 0}, 270}, {{-3, 0, 1}, 90}};
  for (int i = 0; i < Count(poses); ++i) {
    // The events run one after another in one scene: the second pose keeps the position that the
    // first reached, so each must be over within its 3 s.
    Find<AnimationEditor>("Registry")->InvokeCharacterEvent(i);
    player.Wait(3);
    EXPECT_TRUE(Near(FindObject("Vessa")->Position(), poses[i].first, 0.15f)) << i;
    EXPECT_NEAR(FindObject("Vessa")->Angles().y, poses[i].second, 5) << i;
  }
}

TEST(AnimationHooks, ChangeTheSlotsOfTheBar) {
  Player player = Player::InYaml(R"(
  - use: kit/minigame
    Minigame: {showDescription: false, showInventory: true}
  - use: kit/items
  - name: Thing
    each: [box, nail, cup]
    step: [1.5, 0]
    position: [-2, 0]
    SpriteRenderer: {sprite: shapes/gem}
    BoxCollider: {}
    ItemBehaviour: {item: test/$it}
  - {name: Panel, active: false, TqPanelAnimations: {}}
  - {name: Editor, AnimationEditor: {addItemAction: [Thing*]}}
)",
                                 {.files = {{"data/test.yaml", R"(
Item:
  box: {slotImage: shapes/square, compositeImage: shapes/star, usingType: composite, panelName: Panel}
  nail: {slotImage: shapes/arrow}
  cup: {slotImage: shapes/heart}
)"}}});
  for (int thing = 0; thing < 3; ++thing) {
    // Thing* stands for the three things in the order box, nail, cup, so index 0 is the box. The
    // wait lets one item reach the bar before the next sets out.
    Find<AnimationEditor>("Editor")->AddItemAction(thing);
    player.Wait(2);
  }
  const Ref<ItemSlotBehaviour> box = SlotsHolding("box").at(0);
  AnimationEditor::ChangeInventoryImage("box");
  EXPECT_EQ(box->slotUi->GetSlotImage()->Name(), "star");
  AnimationEditor::DisableComposite("box");
  EXPECT_TRUE(box->slotUi->minus->IsActive());
  AnimationEditor::EnableComposite("box");
  EXPECT_TRUE(box->slotUi->plus->IsActive() && !box->slotUi->minus->IsActive());

  AnimationEditor::SetStayActive("nail");
  // The flag sits on the item in its own slot, so keeping nail active must not touch box.
  EXPECT_TRUE(SlotsHolding("nail").at(0)->item->stayActive && !box->item->stayActive);
  const Ref<ItemSlotBehaviour> cup = SlotsHolding("cup").at(0);
  // One hook finds its slot by the item's name, the other by the item itself. The reference to the
  // cup's slot stays good afterwards, although no slot is listed as holding a cup.
  AnimationEditor::DestroySlot("nail");
  AnimationEvents::DestroyItemSlot(FindAsset<Item>("test/cup"));
  player.Step();
  EXPECT_TRUE(SlotsHolding("nail").empty() && SlotsHolding("cup").empty() && cup);
}

/// The desktop interface, of which the hooks reach only the bar.
class DesktopBar : public Component, public DesktopHud {
  void OnCreate() override {
    // The bar is the object this component sits on; TakeRole then makes the component the
    // DesktopHud that the hooks reach.
    Inventory = &Owner();
    TakeRole();
  }
  void ActivateInventoryImages() override {}
};

TEST(AnimationHooks, OnTheDesktopTakeOutTheSlotOfThatVeryItem) {
  // Two files define a cup, so the address tells the items apart while the name does not.
  const std::map<std::string, std::string> cups = {{"data/test.yaml", "Item:\n  cup: {}\n"},
                                                   {"data/other.yaml", "Item:\n  cup: {}\n"}};
  Player player = Player::InYaml("\n  - {name: Bar}\n", {.files = cups, .bare = true});
  const Ref<Object> bar = FindObject("Bar");
  bar->Add<DesktopBar>();
  const std::shared_ptr<Item> cup = FindAsset<Item>("test/cup");
  // Each slot holds a run-time copy of a definition, as a slot that an item lands in does.
  const auto slotHolding = [&](const std::string& name, const std::shared_ptr<Item>& definition, bool active) {
    const Ref<Object> slot = Object::Create(name, bar);
    slot->SetActive(active);
    slot->Add<ItemSlotBehaviour>()->item = definition->GetCategorizedItem(slot);
    return slot;
  };
  // Hidden and Namesake are made before Held, so a search that ignored activity or went by the
  // name alone could settle on the wrong slot.
  const Ref<Object> hidden = slotHolding("Hidden", cup, false);
  const Ref<Object> namesake = slotHolding("Namesake", FindAsset<Item>("other/cup"), true);
  const Ref<Object> held = slotHolding("Held", cup, true);

  AnimationEvents::DestroyItemSlot(cup);
  EXPECT_FALSE(held->Parent()) << "the slot is taken out of the bar";
  EXPECT_TRUE(held) << "and left in the scene";
  EXPECT_EQ(hidden->Parent(), bar) << "a slot that is not shown is passed over";
  EXPECT_EQ(namesake->Parent(), bar) << "another item of the same name is not that one";
}

TEST(AnimationHooks, MissingEntriesAreReportedAndPassedOver) {
  Player player = Player::InYaml(R"(
  - name: Editor
    SpriteRenderer: {}
    AnimationEvents: {}
    TqAnimation: {}
    AnimationEditor:
      events: [[{call: TqAnimation.PlayAnimation}]]
      faders: [{}, {sprite: ., time: 0.1, fading: fadeOut}]
      objects: [{}]
      colliders: [{coll: Hidden, ObjectState: enable}]
    children: [{name: Hidden, active: false, BoxCollider: {enabled: false}}]
)",
                                 {.bare = true});
  AnimationEditor& editor = *Find<AnimationEditor>("Editor");
  // Entry 0 of the faders is empty and entry 1 is not: the first is reported, and the second must
  // still run, which the alpha of 0 below proves.
  editor.TriggerAll();
  editor.EnableCollider(0);
  // The list of events has one entry, so -1 and 1 lie just outside it on either side. The message
  // counts from 1: index 1 is reported as event 2.
  for (const int outside : {-1, 1}) {
    editor.InvokeEvent(outside);
    editor.PlayParticle(outside);
    editor.InvokeCharacterEvent(outside);
    Find<AnimationEvents>("Editor")->SpawnParticleEffect(outside);
  }
  player.Wait(0.2f);
  EXPECT_EQ(Find<SpriteRenderer>("Editor")->color.a, 0);
  for (const char* line :
       {"no animation component on object Editor", "Assign sprite in fader 0", "Assign object in object 0",
        "not active on scene in collider 0", "call event 2 but there are only 1 events", "No particle system 1"}) {
    EXPECT_TRUE(Logged(line)) << line;
  }
}

}  // namespace
}  // namespace game

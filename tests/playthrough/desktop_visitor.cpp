/*
 * Plays the desktop game through taps, typing and timed waits on the shared player, reading the
 * scene and the bag only to decide when to go on. Larger steps are built from smaller ones: most
 * go through Click, which waits for its target, while Use adds a pause to StartUsing. The puzzle
 * methods follow fixed answers, except for the two that pair objects by the names found in the
 * scene.
 */
#include "playthrough/desktop_visitor.h"

#include "core/edition/desktop_front_end.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "interaction/inventory/bars.h"
#include "interaction/inventory/tq_slot.h"
#include "interaction/items/item.h"

namespace support {
namespace {

using engine::ContainsText;
using engine::Scenes;

/// A pick-up flies to the bar for about this long.
constexpr float kFlightSeconds = 1.8f;
/// The view moves between the two halves of grandmother's room in this time, and a little more.
constexpr float kViewSeconds = 0.9f;

// Gives the first filled slot whose item has this name, or null while the bag holds none.
// StartUsing waits on that null and InBag turns it into false.
Ref<game::TqSlot> SlotOf(const std::string& itemName) {
  for (const auto& slot : game::FilledSlotsOf(game::InventoryBar())) {
    if (slot->item->Name() == itemName) return slot->slotUi;
  }
  return nullptr;
}

}  // namespace

void Visitor::PassSplash() {
  while (!IsShown("SkipVideo") && Scenes::ActiveName() != "00_00_Main_Menu") {
    player.Tap(Target::AtPixel({640, 200}));
    player.Wait(0.5f);
  }
  Picture("trailer");
  // Asked again because the loop also ends when the menu has come by itself, and then there is no
  // button to tap.
  if (IsShown("SkipVideo")) player.Tap("SkipVideo");
  player.WaitForScene("00_00_Main_Menu");
  player.Wait(0.5f);
}

void Visitor::MakeProfile(const std::string& name) {
  player.WaitFor("NameField");
  Picture("name-entry");
  player.Tap("NameField");
  player.Type(name);
  player.Tap("Create");
  player.Wait(0.3f);
}

void Visitor::Play() {
  Picture("title");
  Click("Play");
  // Looked for once, after the 0.3 seconds that Click lets pass, so a play that shows no such
  // panel goes straight on.
  if (IsShown("StartDifficulty")) {
    Picture("difficulty");
    Click("StartDifficulty/Confirm");
  }
  // Away from the title and the splash; the door where a new profile begins is a "00" scene too.
  player.WaitUntil([] { return !ContainsText(Scenes::ActiveName(), "00_00"); });
  player.Wait(0.6f);
}

void Visitor::Click(const Target& target) {
  player.WaitFor(target);
  player.Tap(target);
  player.Wait(0.3f);
}

void Visitor::Take(const Target& thing) {
  player.WaitFor(thing);
  player.Tap(thing);
  player.Wait(kFlightSeconds);
}

void Visitor::Use(const std::string& itemName, const Target& target) {
  StartUsing(itemName, target);
  player.Wait(1);
}

void Visitor::StartUsing(const std::string& itemName, const Target& target) {
  // The item may still be on its way to the bar, so the slot is awaited here and looked up afresh
  // for the tap.
  player.WaitUntil([&] { return static_cast<bool>(SlotOf(itemName)); });
  player.Tap(SlotOf(itemName));
  player.WaitFor(target);
  player.Tap(target);
}

void Visitor::Enter(const Target& zone, const std::string& scene) {
  Click(zone);
  player.WaitForScene(scene);
  player.Wait(0.6f);
}

void Visitor::Leave(const Target& button, const std::string& scene) {
  Click(button);
  player.WaitForScene(scene);
  player.Wait(0.6f);
}

void Visitor::HearIntro() {
  // The opening has to appear first; otherwise the loop below would find no dialogue and end at
  // once.
  player.WaitUntil([] { return static_cast<bool>(game::IntroDialogue::Current()); }, 5);
  while (game::IntroDialogue::Current()) {
    player.Tap(Target::AtPixel({1200, 250}));
    player.Wait(0.2f);
  }
}

void Visitor::LookDown() {
  Click("LookDown");
  player.Wait(kViewSeconds);
}

void Visitor::LookUp() {
  Click("LookUp");
  player.Wait(kViewSeconds);
}

void Visitor::Listen(int lines) {
  for (int line = 0; line < lines; ++line) {
    // The pause comes before the tap, so that a line is up when it is clicked. Three lines take at
    // least 1.2 seconds, and zero lines do nothing.
    player.Wait(0.4f);
    player.Tap(Target::AtPixel({640, 300}));
  }
}

void Visitor::TidyOddments() {
  player.WaitUntil([] { return engine::FindObject("Items") && engine::FindObject("Items")->ChildCount() > 0; });
  std::map<std::string, std::vector<Ref<Object>>> alike;
  // All pieces are sorted by name before the first tap, so the taps cannot change the list while
  // it is being walked.
  for (const Ref<Object>& piece : engine::FindObject("Items")->Children()) alike[piece->Name()].push_back(piece);
  for (const auto& [name, pair] : alike) {
    for (const Ref<Object>& piece : pair) player.Tap(piece);
    player.Wait(0.8f);
  }
}

void Visitor::MendWheel() {
  for (int spoke = 0; spoke < 4; ++spoke) Click(fmt::format("Loose{}", spoke));
  Click("Done");
}

// The count must lie between 0 and 9, the number of names below; 3 clicks FeatherA, Broom and
// FeatherB.
void Visitor::SearchLoft(int things) {
  constexpr const char* kThings[] = {"FeatherA", "Broom", "FeatherB", "Bucket",  "Candle",
                                     "Gloves",   "Hat",   "Clock",    "FeatherC"};
  for (int i = 0; i < things; ++i) {
    Click(kThings[i]);
    player.Wait(0.3f);
  }
}

namespace {

Ref<Object> Coins() { return engine::FindObject("Table/Coins"); }

std::string Showing(const Ref<Object>& coin) { return coin->Get<engine::SpriteRenderer>()->sprite->Name(); }

/// The first of a pair of coins that both lie face down and free.
std::optional<std::pair<Ref<Object>, Ref<Object>>> OpenPair() {
  std::map<std::string, std::vector<Ref<Object>>> pairs;
  for (const Ref<Object>& coin : Coins()->Children()) {
    // The name up to its last underscore is the key, so sun_1 and sun_2 would both count under
    // sun. A coin that shows another sprite is left out.
    if (Showing(coin) == "coin_back") pairs[coin->Name().substr(0, coin->Name().rfind('_'))].push_back(coin);
  }
  for (const auto& [face, coins] : pairs) {
    // Exactly two are needed: when one coin of a pair is covered or turned, its partner stands
    // alone and the pair is passed over.
    if (coins.size() == 2) return std::pair{coins[0], coins[1]};
  }
  return std::nullopt;
}

}  // namespace

void Visitor::PlayPairs() {
  player.WaitUntil([] { return Coins() && Coins()->ChildCount() > 0; });
  player.WaitUntil([] { return Showing(Coins()->Child(0)).starts_with("coin_back"); });
  Picture("pairs");
  // The coins are looked up anew on each pass, because the table itself may be gone after the last
  // pair.
  while (Coins() && Coins()->ChildCount() > 0) {
    if (const auto pair = OpenPair()) {
      player.Tap(pair->first);
      player.Tap(pair->second);
      player.Wait(0.8f);
    } else {
      player.Tap("SkipMinigame/Shuffle");
      player.Wait(1.5f);
    }
  }
}

// The seven pairs name each sack from 0 to 13 once. Click waits for its sack, so a pair must be
// within reach by the time its turn comes.
void Visitor::ClearSacks() {
  for (const auto& [one, other] :
       std::vector<std::pair<int, int>>{{12, 13}, {9, 0}, {10, 7}, {8, 3}, {11, 4}, {1, 2}, {5, 6}}) {
    Click(fmt::format("Sack{}", one));
    Click(fmt::format("Sack{}", other));
    player.Wait(0.3f);
  }
}

void Visitor::LaySupper() {
  for (const auto& [one, other] : std::vector<std::pair<const char*, const char*>>{
           {"Bee", "Honey"}, {"Bread", "Wheat"}, {"Hen", "Egg"}, {"Milk", "Cow"}}) {
    Click(one);
    Click(other);
    player.Wait(1.2f);
  }
}

// The counter is raised before use, so the first picture is 001 and file names sort in the order
// of play.
void Visitor::Picture(const std::string& what) { player.Screenshot(fmt::format("{:03}-{}", ++picturesTaken, what)); }

// Answers for this moment without waiting, so an item still in flight may not count yet.
bool Visitor::InBag(const std::string& itemName) const { return static_cast<bool>(SlotOf(itemName)); }

}  // namespace support

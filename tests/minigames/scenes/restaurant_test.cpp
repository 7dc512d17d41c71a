/*
 * Plays the restaurant, flower window and vault minigames by tapping scene objects or using
 * inventory items, then checks positions, hints and log messages. Most tests follow one pattern:
 * load a scene, call Begin, tap in turn, wait out the flight and compare the piece with a named
 * place. The cake, pizza and burger tests also alter a curve's loop mode, clock or segments, since
 * a piece's landing and return depend on them. Fixtures load their scene in the constructor, so
 * each test starts from a fresh one. Several tests win by following the hint list, which checks
 * hints and rules together.
 */
#include "engine/render/sprite_renderer.h"
#include "interaction/hints/hint_list.h"
#include "interaction/room.h"
#include "minigames/framework/curves/bezier_curve_transform_path_point.h"
#include "minigames/scenes/placement/inventory_chores.h"
#include "minigames/scenes/placement/tq_flower_window_seq.h"
#include "minigames/scenes/restaurant/tq_restaurant_cake_decor.h"
#include "minigames/scenes/restaurant/tq_restaurant_minigame01.h"
#include "minigames/scenes/restaurant/tq_restaurant_pizza.h"
#include "support/log_watch.h"
#include "support/minigames.h"

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using Flight = BezierCurveTransformAnimation;

/// The game runs at this time scale while it lasts; at 0 only real time goes on.
struct TimeScale {
  explicit TimeScale(float scale) { Time::SetScale(scale); }
  // Sets 1 rather than the scale found on entry, so two of these must not be nested. Being a
  // destructor, it also runs when an ASSERT leaves the test early.
  ~TimeScale() { Time::SetScale(1); }
};

// There is no wait between the taps, only after the last. The default of 0.6 s outlasts an
// ordinary flight; a shorter pause leaves the piece in the air.
void TapInTurn(Player& player, std::initializer_list<Target> targets, float pause = 0.6f) {
  for (const Target& target : targets) player.Tap(target);
  player.Wait(pause);
}

Vec3 PlaceOf(const std::string& name) { return FindObject(name)->Position(); }
Target At(const std::string& name) { return Target::AtWorld(PlaceOf(name)); }
// The tolerance is tight on purpose: a piece that stops one frame short of its place must fail.
bool IsAt(const Ref<Object>& object, const std::string& place) {
  return Near(object->Position(), PlaceOf(place), 1e-4f);
}

// Cake

void Decorate(Player& player, const std::string& tier, const std::string& row) {
  // A row is spelled with one letter per spot, from left to right: "CWF" puts a Choco_Ball on
  // Spot0, a White_Cream on Spot1 and a Flower on Spot2.
  const std::map<char, std::string> piles{
      {'F', "Flower"}, {'B', "Black_Cream"}, {'W', "White_Cream"}, {'C', "Choco_Ball"}};
  for (int i = 0; i < Count(row); ++i)
    TapInTurn(player, {At(piles.at(row[i])), At(fmt::format("Cake/{}/Spot{}", tier, i))});
}

TEST(BirthdayCake, IsWonByPlacingAndSwappingInEitherManner) {
  // The swaps below must give the same result whether the pieces fly by curve or in a straight
  // line.
  for (const bool linear : {false, true}) {
    Player player = Player::In("birthday_cake");
    Find<TqRestaurantCakeDecor>("Minigame")->linearSwitch = linear;
    Begin(player);
    Decorate(player, "Top", "CWFWC");
    EXPECT_TRUE(IsShown("Top/Tick"));
    Decorate(player, "Middle", "BWBWBWF");
    Decorate(player, "Bottom", "BCFBFCF");
    player.Screenshot("birthday_cake");
    // The first swap turns CWFWC into WCFWC and the tick goes; the second restores the row and the
    // tick comes back.
    for (const bool isRight : {false, true}) {
      TapInTurn(player, {At("Cake/Top/Spot0"), At("Cake/Top/Spot1")});
      EXPECT_EQ(IsShown("Top/Tick"), isRight);
    }
    EXPECT_FALSE(TheMinigame()->Finished());
    // Middle ends in a Flower and Bottom starts with a Black_Cream, each where the other belongs.
    // Exchanging them gives BWBWBWB and FCFBFCF, which wins.
    TapInTurn(player, {At("Cake/Middle/Spot6"), At("Cake/Bottom/Spot0")}, 1);
    // Flowers leave the pile from Piece4 downwards. Top took Piece4 and Middle took Piece3, so
    // Piece3 is the one that was swapped.
    EXPECT_TRUE(IsAt(FindObject("Flower/Piece3"), "Cake/Bottom/Spot0"));
    player.WaitUntil(MinigameWon);
  }
}

TEST(BirthdayCake, AStraightSwapTakesItsDistanceAtTheSwitchSpeedAndKeepsTheSelectionMeanwhile) {
  // A speed of 0 cannot give a travel time by division, so that swap has to be complete as soon as
  // the second tap returns.
  for (const float speed : {1.f, 0.f}) {
    Player player = Player::In("birthday_cake");
    TqRestaurantCakeDecor& cake = *Find<TqRestaurantCakeDecor>("Minigame");
    cake.linearSwitch = true;
    cake.switchSpeed = speed;
    Begin(player);
    Decorate(player, "Top", "FC");
    const int flower = cake.placement[0].placedElementId;
    player.Tap(At("Cake/Top/Spot0"));
    player.Tap(At("Cake/Top/Spot1"));
    if (speed > 0) {
      // 0.7 units apart.
      player.Wait(0.4f);
      // At speed 1 the 0.7 units take 0.7 s: after 0.4 s the piece is under way, after 0.8 s it
      // has landed.
      EXPECT_FALSE(IsAt(cake.elements[flower].element, "Cake/Top/Spot1"));
      EXPECT_EQ(cake.selectedElementIndex, flower);
      player.Wait(0.4f);
    }
    EXPECT_TRUE(IsAt(cake.elements[flower].element, "Cake/Top/Spot1")) << speed;
    // -1 stands for no selection.
    EXPECT_EQ(cake.selectedElementIndex, -1);
  }
}

TEST(BirthdayCake, PiecesMoveReturnAndResetExactlyAtAnyFrameRate) {
  // The frame times do not all divide the flight time evenly, so the last step of a curve may
  // overshoot and must still end exactly on the spot.
  for (const float frame : {0.05f, 1.f / 60, 0.033f}) {
    Player player = Player::In("birthday_cake", {.frameSeconds = frame});
    Begin(player);
    const Ref<Object> flower = FindObject("Flower/Piece4");
    // The second pick replaces the first while its pulse is running, so the cream stays at home
    // and the flower is what flies.
    TapInTurn(player, {At("White_Cream"), At("Flower"), At("Cake/Top/Spot0")});
    EXPECT_EQ(FindObject("White_Cream/Piece4")->LocalScale(), Vec3(1)) << "its pulse ended when the flower was picked";
    TapInTurn(player, {flower, At("Cake/Bottom/Spot6")});
    EXPECT_TRUE(IsAt(flower, "Cake/Bottom/Spot6"));
    // A point beside the pile's centre. Tapped with a placed flower selected, it sends that flower
    // back.
    const Target holder = Target::AtWorld(PlaceOf("Flower") + Vec3(0.55f, 0, 0));
    TapInTurn(player, {flower, holder});
    EXPECT_TRUE(IsAt(flower, "Flower"));
    // Its segment runs forwards again.
    TapInTurn(player, {At("Flower"), At("Cake/Bottom/Spot6")});
    EXPECT_TRUE(IsAt(flower, "Cake/Bottom/Spot6"));
    TapInTurn(player, {flower, holder});

    Decorate(player, "Top", "CWFWC");
    TapInTurn(player, {"Reset"});
    EXPECT_TRUE(IsAt(flower, "Flower") && !IsShown("Top/Tick") && TheMinigame()->isReset);
    // A flight may change the drawing order, so the reset has to restore that along with the
    // position.
    EXPECT_EQ(flower->Get<SpriteRenderer>()->order, 5);
    // Its curves run forwards again.
    TapInTurn(player, {At("Flower"), At("Cake/Top/Spot3")});
    EXPECT_TRUE(IsAt(flower, "Cake/Top/Spot3"));
  }
}

TEST(BirthdayCake, AResetFromARoutineLandsEveryPieceAtHomeAtAnyFrameRate) {
  // The reset's wait can end while a curve still has its last step to take.
  for (const float frame : {0.005f, 0.01f, 0.0125f, 1.f / 60, 0.025f, 0.035f}) {
    Player player = Player::In("birthday_cake", {.frameSeconds = frame});
    TqRestaurantCakeDecor& cake = *Find<TqRestaurantCakeDecor>("Minigame");
    Begin(player);
    const Ref<Object> flower = FindObject("Flower/Piece4");
    TapInTurn(player, {At("Flower"), At("Cake/Top/Spot0")});
    ASSERT_TRUE(IsAt(flower, "Cake/Top/Spot0"));
    // Runs the reset from a routine of the minigame instead of from a tap, which changes where in
    // the frame its waiting falls.
    cake.After(0, [&cake] { cake.ResetElements(); });
    player.Wait(1);
    EXPECT_TRUE(IsAt(flower, "Flower")) << frame;
    // A second flight from the pile would go astray if the reset had left the curve reversed.
    TapInTurn(player, {At("Flower"), At("Cake/Top/Spot1")});
    EXPECT_TRUE(IsAt(flower, "Cake/Top/Spot1")) << frame;
  }
}

TEST(BirthdayCake, AnElementFliesByItsOwnCurveInTheCurvesModeAndTime) {
  struct Case {
    Flight::LoopMode loop;
    Flight::UpdateMode update;
    const char* landing;
  };
  // The piece is sent to Spot5. A Discrete curve stops there after one segment, whereas a Default
  // one carries on through the next segment to Spot6.
  for (const Case& c : {Case{Flight::LoopMode::Discrete, Flight::UpdateMode::Normal, "Cake/Bottom/Spot5"},
                        {Flight::LoopMode::Default, Flight::UpdateMode::Normal, "Cake/Bottom/Spot6"},
                        {Flight::LoopMode::Discrete, Flight::UpdateMode::UnscaledTime, "Cake/Bottom/Spot5"}}) {
    Player player = Player::In("birthday_cake");
    Begin(player);
    Flight& curve = *Find<Flight>("Flower/Piece4/ToBottom");
    curve.loopMode = c.loop;
    curve.updateMode = c.update;
    player.Tap(At("Flower"));
    // Filled in just for the real-time case, and after the first tap. It goes out of scope with
    // each pass, so the next case starts at normal speed.
    std::optional<TimeScale> frozen;
    if (c.update == Flight::UpdateMode::UnscaledTime) frozen.emplace(0);
    TapInTurn(player, {At("Cake/Bottom/Spot5")}, 1);
    EXPECT_TRUE(IsAt(FindObject("Flower/Piece4"), c.landing)) << c.landing;
  }
}

TEST(BirthdayCake, AReturnOnRealTimeLandsHomeThoughTheGameRunsFaster) {
  Player player = Player::In("birthday_cake");
  Begin(player);
  const Ref<Object> flower = FindObject("Flower/Piece4");
  TapInTurn(player, {At("Flower"), At("Cake/Bottom/Spot6")});
  // Changed after the flight out, so that the return alone runs on real time.
  Find<Flight>("Flower/Piece4/ToBottom")->updateMode = Flight::UpdateMode::UnscaledTime;
  {
    // Game time now passes twice as fast as the curve's clock. A return that was ended by game
    // time would be cut off halfway, short of the pile.
    const TimeScale twice(2);
    TapInTurn(player, {flower, Target::AtWorld(PlaceOf("Flower") + Vec3(0.55f, 0, 0))});
  }
  EXPECT_TRUE(IsAt(flower, "Flower"));
  // Flying out once more shows that the curve was turned forwards again after the return.
  TapInTurn(player, {At("Flower"), At("Cake/Bottom/Spot6")});
  EXPECT_TRUE(IsAt(flower, "Cake/Bottom/Spot6"));
}

TEST(BirthdayCake, AReturnFliesItsSegmentWithTheEndsExchanged) {
  Player player = Player::In("birthday_cake");
  Begin(player);
  const Vec3 home = PlaceOf("Flower"), spot = PlaceOf("Cake/Bottom/Spot6");
  // The way out is (spot - home); exchanging x and y and negating one gives a vector at right
  // angles to it, here 3 units long.
  const Vec3 across = 3.f * Normalized(Vec3(home.y - spot.y, spot.x - home.x, 0));
  // Out in a straight line; home by the two tangents that the way out leaves unused.
  auto& holder = *Find<BezierCurveTransformPathPoint>("Flower");
  auto& place = *Find<BezierCurveTransformPathPoint>("Cake/Bottom/Spot6");
  // The way out uses the start tangent of the holder and the end tangent of the place. Zero for
  // both makes it straight, and the other two come into play when the ends are exchanged.
  holder.startTangent = place.endTangent = Vec3(0);
  holder.endTangent = place.startTangent = across;
  const Ref<Object> flower = FindObject("Flower/Piece4");
  TapInTurn(player, {At("Flower"), At("Cake/Bottom/Spot6")});
  ASSERT_TRUE(IsAt(flower, "Cake/Bottom/Spot6"));

  player.Tap(flower);
  player.Tap(Target::AtWorld(home + Vec3(0.55f, 0, 0)));
  float farthest = 0;
  // Samples the flight every 0.02 s and keeps the largest sideways distance from the straight line
  // between pile and spot. A straight return would leave it near 0.
  for (float waited = 0; waited < 0.6f; waited += 0.02f) {
    player.Wait(0.02f);
    farthest = std::max(farthest, glm::dot(flower->Position() - spot, Normalized(across)));
  }
  EXPECT_TRUE(IsAt(flower, "Flower"));
  // With both tangents 3 units to the same side, a cubic curve bulges most at its middle, by (3/8
  // + 3/8) * 3 = 2.25. The tolerance allows for the peak falling between two samples.
  EXPECT_NEAR(farthest, 0.75f * 3, 0.2f) << "a segment played backwards would come straight home";
}

// Pizza

class PizzaOrder : public testing::Test {
 protected:
  // Must stay declared before pizza: members are initialised in this order, and Find needs the
  // loaded scene.
  Player player = Player::In("pizza_order");
  TqRestaurantPizza& pizza = *Find<TqRestaurantPizza>("Minigame");

  PizzaOrder() { Begin(player); }
  Ref<Object> Ingredient(int dish) const { return pizza.pizzaItem[dish].item; }
  // Returns after the flight has had time to land. An ingredient takes the first free spot of the
  // slice, so the order of calls decides between Spot0 and Spot1.
  void Put(int dish, int slice) { TapInTurn(player, {Ingredient(dish), pizza.slice[slice].slice}); }
};

TEST_F(PizzaOrder, IsWonByFollowingTheHints) {
  for (int placed = 0; placed < 8; ++placed) {
    // Taken by value, because the taps below change the list that it comes from.
    const HintObject hint = HintList::GetList()->HintObjects.at(0);
    // The slice may come first.
    const float pause = placed < 7 ? 0.6f : 0;
    // Even turns tap the ingredient first and odd turns the slice. The last turn has no pause, so
    // the check after the loop sees the ingredient still in flight.
    placed % 2 == 0 ? TapInTurn(player, {hint.targetName, hint.obj}, pause)
                    : TapInTurn(player, {hint.obj, hint.targetName}, pause);
    if (placed == 4) player.Screenshot("pizza_order");
  }
  EXPECT_FALSE(TheMinigame()->Finished()) << "the last ingredient is still on its way";
  player.WaitUntil(MinigameWon);
}

TEST_F(PizzaOrder, AHolderPulsesFromItsSlicesScaleAndIsLeftAtIt) {
  FindObject("Slice0")->SetLocalScale(Vec3(1.2f));
  // The first tap selects the slice and starts the pulse, the second ends it. The holder must come
  // back to its slice's 1.2, not to a fixed 1.
  TapInTurn(player, {"Slice0", "Slice0"}, 0.1f);
  EXPECT_EQ(FindObject("Slice0/Holder")->LocalScale(), Vec3(1.2f));
}

TEST_F(PizzaOrder, AWrongPizzaIsRefusedAndTheResetIsHinted) {
  // Dishes 0 and 1 go on slice 0, 2 and 3 on slice 1, and so on. This fills the pizza, which is
  // when it is judged.
  for (int dish = 0; dish < 8; ++dish) Put(dish, dish / 2);
  EXPECT_TRUE(Logged("TQ: Playing wrong") && !TheMinigame()->Finished());
  EXPECT_EQ(FirstHinted(), pizza.resetButton);
  TapInTurn(player, {"Reset"});
  for (int dish = 0; dish < 8; ++dish) EXPECT_TRUE(IsAt(Ingredient(dish), fmt::format("Dish{}", dish)));
  // With everything home the reset is no longer hinted, and the hints begin again with an
  // ingredient.
  EXPECT_EQ(FirstHinted(), Ingredient(1));
}

TEST_F(PizzaOrder, AnIngredientFliesByItsOwnCurveInTheCurvesModeAndTime) {
  Put(0, 0);
  EXPECT_TRUE(IsAt(Ingredient(0), "Slice0/Spot0")) << "its curve stops at the end of the segment";
  // In this scene target[n] is the way to slice n. The looping curve passes Spot0 and plays its
  // next segment as well, hence the extra wait below.
  pizza.pizzaItem[2].target[1].bezier->loopMode = Flight::LoopMode::Default;
  Put(2, 1);
  player.Wait(0.4f);
  EXPECT_TRUE(IsAt(Ingredient(2), "Slice1/Spot1")) << "its curve goes on with the next segment";
  pizza.pizzaItem[4].target[2].bezier->updateMode = Flight::UpdateMode::UnscaledTime;
  // From here on game time stands still, so a landing proves that both the curve and the wait for
  // it use real time.
  const TimeScale frozen(0);
  Put(4, 2);
  EXPECT_TRUE(IsAt(Ingredient(4), "Slice2/Spot0")) << "on real time";
}

TEST_F(PizzaOrder, AResetIsRefusedWhileOneFliesOntoThePizzaButNotWhileOneReturns) {
  // No pause, so the ingredient is in the air when the reset is asked for.
  TapInTurn(player, {Ingredient(0), pizza.slice[0].slice}, 0);
  pizza.ResetPizza();
  EXPECT_FALSE(TheMinigame()->isReset);
  player.Wait(0.6f);
  Put(2, 0);
  // Tapping an ingredient that lies on a slice sends it back to its dish.
  player.Tap(Ingredient(0));
  const Vec3 flying = Ingredient(0)->Position();
  EXPECT_LT(glm::distance(flying, PlaceOf("Slice0/Spot0")), glm::distance(flying, PlaceOf("Dish0")) / 2)
      << "it has only just left its spot";
  // Called during the return, which must not block it. The flying ingredient and the one still
  // lying on the slice both have to come home.
  pizza.ResetPizza();
  EXPECT_TRUE(TheMinigame()->isReset);
  player.Wait(0.6f);
  EXPECT_TRUE(IsAt(Ingredient(0), "Dish0") && IsAt(Ingredient(2), "Dish2"));
  // Their curves run forwards again.
  Put(2, 0);
  // Ingredient 2 went first this time, so it gets Spot0 and ingredient 0 gets Spot1. Both spots
  // must have been freed by the reset.
  Put(0, 0);
  EXPECT_TRUE(IsAt(Ingredient(2), "Slice0/Spot0") && IsAt(Ingredient(0), "Slice0/Spot1"));
}

// Does without the fixture, because the frame time has to be given when the Player is made.
TEST(PizzaOrderAtAnyFrameRate, AResetFromARoutineLandsEveryIngredientAtHome) {
  for (const float frame : {0.005f, 0.01f, 0.0125f, 1.f / 60, 0.025f, 0.035f}) {
    Player player = Player::In("pizza_order", {.frameSeconds = frame});
    TqRestaurantPizza& pizza = *Find<TqRestaurantPizza>("Minigame");
    Begin(player);
    const Ref<Object> ingredient = pizza.pizzaItem[0].item;
    TapInTurn(player, {ingredient, pizza.slice[0].slice});
    TapInTurn(player, {pizza.pizzaItem[2].item, pizza.slice[0].slice});
    // Both ingredients lie on the same slice at this point, so two curves are run back by a single
    // reset.
    pizza.After(0, [&pizza] { pizza.ResetPizza(); });
    player.Wait(1);
    EXPECT_TRUE(IsAt(ingredient, "Dish0") && IsAt(pizza.pizzaItem[2].item, "Dish2")) << frame;
  }
}

TEST_F(PizzaOrder, AReturnOnRealTimeLandsHomeThoughTheGameRunsFaster) {
  Put(0, 0);
  // Only the way already flown is switched to real time, so the return is the part under test.
  pizza.pizzaItem[0].target[0].bezier->updateMode = Flight::UpdateMode::UnscaledTime;
  {
    const TimeScale twice(2);
    TapInTurn(player, {Ingredient(0)});
  }
  EXPECT_TRUE(IsAt(Ingredient(0), "Dish0"));
  Put(0, 0);
  EXPECT_TRUE(IsAt(Ingredient(0), "Slice0/Spot0"));
}

// Ingredient 2 goes first, which puts ingredient 0 on Spot1. A return that started from the
// slice's first spot would then be seen.
TEST_F(PizzaOrder, AnIngredientGoesBackFromThePositionWhereItLies) {
  Put(2, 0);
  Put(0, 0);
  // At 30 s a segment the ingredient has hardly moved after the tap, so its position is still that
  // of the start.
  for (BezierCurveTransformSegment& segment : pizza.pizzaItem[0].target[0].bezier->segments) segment.duration = 30;
  player.Tap(Ingredient(0));
  EXPECT_LT(glm::distance(Ingredient(0)->Position(), PlaceOf("Slice0/Spot1")), 0.05f);
}

TEST_F(PizzaOrder, WithoutAWayToTheSliceAnIngredientIsTimedAndSentBackByTheCurveItLastFlew) {
  Put(0, 0);
  // Ingredient 0 holds Spot0, so this one flies to Spot1, and its curve to slice 0 becomes the
  // last one it flew.
  Put(2, 0);
  TapInTurn(player, {Ingredient(2)});
  // Takes away the one way that leads to slice 1, while the ways to the other slices stay.
  std::erase_if(pizza.pizzaItem[2].target, [&](const auto& way) { return way.target == pizza.slice[1].slice; });
  TapInTurn(player, {Ingredient(2), pizza.slice[1].slice}, 0.2f);
  EXPECT_TRUE(IsAt(Ingredient(2), "Dish2")) << "it does not fly";
  // Nothing is moving, but the placement still counts as under way for as long as the last curve's
  // segment would take. 0.2 s is not enough, and the 0.4 s below make up the rest.
  pizza.ResetPizza();
  EXPECT_FALSE(TheMinigame()->isReset) << "the last curve's segment is not yet over";
  player.Wait(0.4f);
  player.Tap(Ingredient(2));
  const Vec3 flying = Ingredient(2)->Position();
  // It starts from Slice0/Spot1, where its last curve ended, although it was lying at its dish
  // when tapped.
  EXPECT_LT(glm::distance(flying, PlaceOf("Slice0/Spot1")), glm::distance(flying, PlaceOf("Dish2")) / 3)
      << "its last curve takes it home, from the spot where that one left it";
  player.Wait(0.6f);
  EXPECT_TRUE(IsAt(Ingredient(2), "Dish2"));
  // The slice has its own first position back.
  Put(4, 1);
  // Ingredient 4 can land on Spot0 only if ingredient 2 gave the place up when it left.
  Put(6, 1);
  EXPECT_TRUE(IsAt(Ingredient(4), "Slice1/Spot0") && IsAt(Ingredient(6), "Slice1/Spot1"));
}

TEST_F(PizzaOrder, AnIngredientWithNoWaysAtAllLiesOnTheSliceWhereItIsAndComesBackAtOnce) {
  pizza.pizzaItem[2].target.clear();
  // With no curve there is no flight to time, so 0.1 s is enough for the ingredient to be counted
  // on slice 0.
  TapInTurn(player, {Ingredient(2), pizza.slice[0].slice}, 0.1f);
  EXPECT_EQ(pizza.pizzaItem[2].pizzaSliceId, 0);
  TapInTurn(player, {Ingredient(2)}, 0.1f);
  // -1 means on no slice. Both the bookkeeping and the position must be back without a flight.
  EXPECT_TRUE(pizza.pizzaItem[2].pizzaSliceId == -1 && IsAt(Ingredient(2), "Dish2"));
  Put(0, 0);
  EXPECT_TRUE(IsAt(Ingredient(0), "Slice0/Spot0"));
}

TEST_F(PizzaOrder, ANewSelectionEndsThePulseOfTheLast) {
  for (const char* slice : {"Slice0", "Slice1"}) TapInTurn(player, {slice}, 0.2f);
  // Selecting Slice1 must put the first holder back to full scale and hide it, not leave it at
  // some point of its pulse.
  EXPECT_EQ(FindObject("Slice0/Holder")->LocalScale(), Vec3(1));
  EXPECT_FALSE(Find<SpriteRenderer>("Slice0/Holder")->Enabled());
  EXPECT_TRUE(Find<SpriteRenderer>("Slice1/Holder")->Enabled());
}

TEST_F(PizzaOrder, CanInsistOnTheIngredientFirst) {
  pizza.canSelectSliceFirst = false;
  // With the flag off the early tap on Slice0 must be forgotten. The ingredient stays selected by
  // itself, and the next slice tapped receives it.
  TapInTurn(player, {"Slice0", Ingredient(0)});
  EXPECT_EQ(pizza.pizzaItem[0].pizzaSliceId, -1);
  TapInTurn(player, {"Slice1"});
  EXPECT_TRUE(IsAt(Ingredient(0), "Slice1/Spot0"));
}

// Burger

class BurgerBar : public testing::Test {
 protected:
  // Comes before bar for the same reason as in the pizza fixture: the scene must exist when Find
  // runs.
  Player player = Player::In("burger_bar");
  TqRestaurantMinigame01& bar = *Find<TqRestaurantMinigame01>("Minigame");

  BurgerBar() {
    Begin(player);
    player.Wait(0.5f);
  }

  void Stack(std::initializer_list<const char*> items) {
    for (const char* item : items) Use(player, item, "Plate");
  }
};

TEST_F(BurgerBar, IsWonByFollowingTheHints) {
  for (int layer = 0; layer < 5; ++layer) {
    // One item at a time is hinted, the next layer of the chosen recipe. Using it must move the
    // hint on to the following one.
    ASSERT_EQ(HintedItems().size(), 1);
    if (layer == 4) player.Screenshot("burger_bar");
    Stack({HintedItems()[0].c_str()});
  }
  player.WaitUntil(MinigameWon);
}

TEST_F(BurgerBar, AWrongLayerHintsTheResetAndAnotherCardStartsOver) {
  Stack({"lower_bun", "sliced_cheese"});
  // The cheese is wrong as the second layer. From then on the restart is hinted and no item is,
  // since no further layer can mend the burger.
  EXPECT_EQ(FirstHinted(), bar.restartButton);
  EXPECT_THAT(HintedItems(), IsEmpty());
  TapInTurn(player, {"Card1"});
  // Choosing another card returns the layers already placed, so all five items are in the bar
  // again.
  EXPECT_EQ(Inventory().size(), 5);
  Stack({"lower_bun", "sliced_cheese", "crisp_lettuce", "upper_bun"});
  player.WaitUntil(MinigameWon);
}

TEST_F(BurgerBar, ClosingItEarlyStartsOverWithNothingPlaced) {
  // The last item is the upper bun, which closes the burger. A time of 0 has it judged without
  // waiting for a flight.
  bar.items.back().animationTime = 0;
  Stack({"upper_bun"});
  EXPECT_TRUE(Logged("TQ: Playing wrong"));
  // The wrong burger is taken apart at once, so not even the item that closed it may remain marked
  // as placed.
  EXPECT_FALSE(bar.items.back().placed);
  EXPECT_THAT(HintedItems(), ElementsAre("lower_bun"));
}

TEST_F(BurgerBar, AShorterRecipeChosenInFlightIsADifference) {
  // Cuts the second card's recipe to the lower bun alone, so a burger of two layers is longer than
  // the recipe it is compared with.
  bar.instruction[1].correctItemOrder.resize(1);
  Stack({"lower_bun"});
  // Taps the slot and the plate directly with a short pause, so that the patty is still falling
  // when the card changes.
  TapInTurn(player, {SlotOf("grilled_patty"), "Plate"}, 0.1f);
  TapInTurn(player, {"Card1"});
  EXPECT_EQ(FirstHinted(), bar.restartButton);
}

TEST_F(BurgerBar, ALayerLandsAtTheEndOfTheSegmentThatItsCurvePlaysAndGoesOnAsTheCurveDoes) {
  Flight& drop = *bar.items[0].bezier[0];
  // A second segment leads back up by the same path in 1 s. The layer must count as placed at the
  // end of the first segment, while the curve plays on.
  BezierCurveTransformSegment back = drop.segments[0];
  back.Reverse();
  back.duration = 1;
  drop.segments.push_back(back);
  const Ref<Object> layer = bar.items[0].obj;
  const Vec3 start = layer->Position();
  Stack({"lower_bun"});
  EXPECT_TRUE(bar.items[0].placed);
  EXPECT_FALSE(Near(layer->Position(), start, 0.01f) || IsAt(layer, "Plate/Height0")) << "it flies on";
  bar.ResetMinigame();
  EXPECT_TRUE(bar.isReset);
  player.Wait(0.1f);
  // Still at the start after another 0.1 s: a curve that kept running would have moved the layer
  // again.
  EXPECT_TRUE(Near(layer->Position(), start, 1e-4f)) << "the restart has stopped its curve";

  // A Discrete curve stops at the end of its first segment, so even the extra 0.8 s must leave the
  // layer on the plate.
  drop.loopMode = Flight::LoopMode::Discrete;
  Stack({"lower_bun"});
  player.Wait(0.8f);
  EXPECT_TRUE(IsAt(layer, "Plate/Height0")) << "its curve has paused after the segment";
}

TEST_F(BurgerBar, TheRestartIsPutFirstOnceAtTheFirstWrongLayerAndTakenOutOnlyByARestart) {
  HintList& hints = *HintList::GetList();
  // Listed by hand before any layer is wrong, to show that a right layer does not take it out.
  hints.AddToHint(bar.restartButton);
  Stack({"lower_bun"});
  EXPECT_TRUE(hints.InList(bar.restartButton)) << "a right layer leaves the list as it is";
  // Removed again so that the wrong layer below has to list it itself.
  hints.RemoveFromHint(bar.restartButton);
  Stack({"sliced_cheese"});
  EXPECT_EQ(FirstHinted(), bar.restartButton);
  const Ref<Object> card = FindObject("Card0");
  // With the card now in front, a second wrong layer would show whether the restart is moved up or
  // listed again.
  hints.AddToHintFirst(card);
  Stack({"crisp_lettuce"});
  EXPECT_EQ(FirstHinted(), card) << "the restart is listed once, where it stands";
  EXPECT_TRUE(hints.InList(bar.restartButton));
  TapInTurn(player, {"Reset"});
  EXPECT_FALSE(hints.InList(bar.restartButton));
}

TEST_F(BurgerBar, WithoutAChoiceAnotherCardChangesNothing) {
  bar.canChoseInstruction = false;
  Stack({"lower_bun"});
  TapInTurn(player, {"Card1"});
  // Five items less the bun on the plate. A restart would have brought it back to five.
  EXPECT_EQ(Inventory().size(), 4);
  EXPECT_FALSE(bar.isReset);
}

// Ice cream

TEST(IceCream, TakesItsPartsInPhasesAndNeedsAResetAfterAWrongOrder) {
  Player player = Player::In("ice_cream");
  Begin(player);
  const auto serve = [&](std::initializer_list<const char*> parts) {
    for (const char* part : parts) TapInTurn(player, {part});
  };
  // The phase decides what is taken: the early Cherry and the late Mint are refused, and both
  // Berries are served. Two Berries already break the order, so the reset is hinted.
  serve({"Cherry", "Berry", "Berry", "Mint"});
  EXPECT_TRUE(IsShown("Berry/Serving0") && IsShown("Berry/Serving1") && !IsShown("Cherry/Serving0") &&
              !IsShown("Mint/Serving0"));
  EXPECT_EQ(FirstHinted(), FindObject("Reset"));
  // The remaining phases can still be played, and the wrong order is reported once the serving is
  // complete.
  serve({"Honey", "Cherry"});
  player.Screenshot("ice_cream");
  EXPECT_TRUE(Logged("TQ: Playing wrong"));

  serve({"Reset"});
  EXPECT_FALSE(IsShown("Berry/Serving0"));
  // The hint is read anew for each part, since serving one moves the hint to the next.
  for (int part = 0; part < 4; ++part) TapInTurn(player, {FirstHinted()});
  player.WaitUntil(MinigameWon);
}

TEST(IceCream, ASceneHintThatIsPartOfTheRecipeKeepsItsPlaceInIt) {
  // Berry is already listed by the scene and comes second in the recipe. It must end up after
  // Mint, listed once, and not stay in front.
  Player player = Player::InYaml(R"(
  - {name: Hints, HintList: {HintObjects: [{obj: /Berry}]}}
  - {name: Mint}
  - {name: Berry}
  - {name: Parlour, TqRestaurantMinigame02: {isMain: false, neededItems: [/Mint, /Berry]}})");
  player.Step(2);
  std::vector<std::string> hinted;
  for (const HintObject& entry : HintList::GetList()->HintObjects) hinted.emplace_back(entry.obj->Name());
  EXPECT_THAT(hinted, ElementsAre("Mint", "Berry"));
}

// Flower window

class FlowerWindow : public testing::Test {
 protected:
  Player player = Player::In("flower_window");

  FlowerWindow() {
    Begin(player);
    player.Screenshot("flower_window");
    // The flowers are picked up here because a flower can be planted only from the inventory bar.
    for (const char* flower : {"Flower3", "Flower1", "Flower2", "Flower0"}) Take(player, flower);
  }

  void Plant(std::initializer_list<const char*> flowers) {
    for (const char* flower : flowers) Use(player, flower, "WindowBox");
  }
};

TEST_F(FlowerWindow, IsWonByFollowingTheHintsAfterAReset) {
  Plant({"red_rose", "early_tulip"});
  // The rose is right and blooms; the tulip is out of turn and wilts. One wrong flower is enough
  // to hint the reset and stop the item hints.
  EXPECT_TRUE(IsShown("Pot0/Bloom") && IsShown("Pot3/Wilted"));
  EXPECT_EQ(FirstHinted(), FindObject("Reset"));
  EXPECT_THAT(HintedItems(), IsEmpty());
  player.Screenshot("flower_window-wrong");
  TapInTurn(player, {"Reset"});
  for (int flower = 0; flower < 4; ++flower) {
    ASSERT_EQ(HintedItems().size(), 1);
    // The pointer stays valid, because the result of HintedItems lasts until the end of the whole
    // statement.
    Plant({HintedItems()[0].c_str()});
  }
  player.WaitUntil(MinigameWon);
}

TEST_F(FlowerWindow, TheSlotHintWaitsForTheNextFlowerOfTheOrderToBeInTheBar) {
  auto& window = *Find<TqFlowerWindowSeq>("Minigame");
  const std::string second = ItemNameOf(window.itemOrder[1].item);
  EXPECT_THAT(HintedItems(), ElementsAre(ItemNameOf(window.itemOrder[0].item)));
  for (const auto& slot : FilledSlotsOf(InventoryBar())) {
    // Empties the slot without planting the flower, so the order's second flower is neither in the
    // bar nor used.
    if (slot->item->Name() == second) slot->item = nullptr;  // as a slot left empty
  }
  // Updating twice shows that the missing hint is not filled in by a later update either.
  for (int update = 0; update < 2; ++update) {
    window.PickUpItem();
    player.Step(2);
    EXPECT_THAT(HintedItems(), IsEmpty()) << "no other flower is hinted in its stead";
  }
  EXPECT_FALSE(window.itemOrder[1].isUsed);
}

// A wrong round lists the reset once; the flowers still on the lawn are moved before it at each update.
TEST(FlowerWindowHints, AFlowerStillOnTheLawnIsHintedBeforeTheResetOfAWrongRound) {
  Player player = Player::In("flower_window");
  Begin(player);
  for (const char* flower : {"Flower0", "Flower1"}) Take(player, flower);
  // The order starts with the rose, so a sunflower planted first makes the round wrong while two
  // flowers are still on the lawn.
  Use(player, "yellow_sunflower", "WindowBox");
  player.Step(2);
  EXPECT_EQ(FirstHinted(), FindObject("Reset"));
  Take(player, "Flower2");
  player.Step(2);
  const std::vector<HintObject>& hinted = HintList::GetList()->HintObjects;
  // Gives the index in the hint list, or the list's size when the name is missing.
  const auto place = [&](const char* name) {
    return std::ranges::find_if(hinted,
                                [&](const HintObject& entry) { return entry.obj && entry.obj->Name() == name; }) -
           hinted.begin();
  };
  EXPECT_LT(place("Flower3"), place("Reset"));
  // Needed beside the check above, which would also pass if the reset were not listed at all.
  EXPECT_LT(place("Reset"), std::ssize(hinted)) << "the reset stays listed";
}

TEST_F(FlowerWindow, GivesEverythingBackWhenItIsFullAndWrong) {
  EXPECT_THAT(HintedItems(), ElementsAre("red_rose"));
  Plant({"yellow_sunflower", "red_rose", "violet_hyacinth", "early_tulip"});
  // The round is judged when the fourth flower is in, so the message comes once and not for each
  // misplaced flower.
  EXPECT_EQ(TimesLogged("TQ: Playing wrong"), 1);
  EXPECT_EQ(Inventory().size(), 4);
  EXPECT_FALSE(IsShown("Pot0/Wilted") || TheMinigame()->isReset);
}

// Hints

// Taking a thing off the hint list that is not on it warns, as the list does for anyone who asks.
TEST(PuzzleHints, TakingOffWhatIsNotListedWarns) {
  const struct {
    const char* scene;
    // setUp brings the puzzle to the state in question and play makes the one move whose warnings
    // are counted.
    std::function<void(Player&)> setUp, play;
    const char* unlisted;
    int times;
  } puzzles[] = {
      // A ring that is not due is pushed three times; the second and third push take its own button off.
      {"flower_beds", [](Player&) {}, [](Player& player) { TapInTurn(player, {"RightButton"}, 0.8f); }, "RightButton",
       2},
      {"house_numbers", [](Player&) { HintList::GetList()->RemoveFromHint(FindObject("Knob0")); },
       [](Player& player) { TapInTurn(player, {"Knob1"}, 0.8f); }, "Knob0", 1},
      // A card starts over after a right layer, when the restart was never hinted.
      {"burger_bar", [](Player& player) { Use(player, "lower_bun", "Plate"); },
       [](Player& player) { TapInTurn(player, {"Card1"}); }, "Reset", 1},
      // Every hint update with no wrong flower takes the reset off.
      {"flower_window",
       [](Player& player) {
         for (const char* flower : {"Flower3", "Flower1", "Flower2", "Flower0"}) Take(player, flower);
       },
       [](Player& player) { Use(player, HintedItems().at(0), "WindowBox"); }, "Reset", 1},
  };
  for (const auto& puzzle : puzzles) {
    Player player = Player::In(puzzle.scene);
    Begin(player);
    // Lets the puzzle fill its hint list before setUp changes it.
    player.Step(2);
    puzzle.setUp(player);
    // Warnings from loading and from setUp must not enter the count.
    ClearLog();
    puzzle.play(player);
    EXPECT_EQ(
        TimesLogged(fmt::format("TQ:There is no object {} in hint list that you want to remove.", puzzle.unlisted)),
        puzzle.times)
        << puzzle.scene;
  }
}

// Vault

TEST(VaultDoor, OpensWhenEachOrnamentLiesInItsOwnSlot) {
  Player player = Player::In("vault_door");
  Begin(player);
  Take(player, "Star");
  // The wrong slot must refuse the star and leave it in the bar, so that it can be used again.
  Use(player, "golden_star", "MoonSlot");
  EXPECT_THAT(Inventory(), ElementsAre("golden_star"));
  Use(player, "golden_star", "StarSlot");
  EXPECT_TRUE(IsShown("StarSlot/Star"));
  player.Screenshot("vault_door");
  for (const char* ornament : {"Moon", "Gem"}) Take(player, ornament);
  Use(player, "golden_moon", "MoonSlot");
  // Two of the three ornaments are in place, which must not be enough.
  EXPECT_FALSE(TheMinigame()->Finished());
  Use(player, "blue_gem", "GemSlot");
  player.WaitUntil(MinigameWon);
}

TEST(RestaurantPuzzles, ReportBadWiringAndStayStill) {
  // Each puzzle gets a list with one empty entry, so the references inside it are unset.
  Player player = Player::InYaml(R"(
  - {use: kit/minigame, with: {class: TqRestaurantMinigame01}, TqRestaurantMinigame01: {items: [{}]}}
  - {name: Cake, TqRestaurantCakeDecor: {isMain: false, cakeLevels: [{}]}}
  - {name: Pizza, TqRestaurantPizza: {isMain: false, slice: [{}]}}
  - {name: Window, TqFlowerWindowSeq: {isMain: false, itemOrder: [{}]}}
  - {name: Sliders, TqColorPick: {isInt: true, sliders: [{}]}}
)");
  player.Step(3);
  // A report must contain the object's path, so that the badly wired one can be found in the
  // scene.
  for (const char* path : {"/Minigame", "/Cake", "/Pizza", "/Window", "/Sliders"}) EXPECT_TRUE(Logged(path)) << path;
}

}  // namespace
}  // namespace game

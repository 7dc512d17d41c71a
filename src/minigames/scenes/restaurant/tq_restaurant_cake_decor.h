#pragma once

#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/minigame.h"
#include "minigames/scenes/restaurant/serving.h"

namespace engine {
class RigidBody;
}

namespace game {

/// A cake of three tiers, each to be decorated with the right row of elements. The player picks an element and then a
/// free position, another element on the cake to swap with, or the element's holder to send it home.
class TqRestaurantCakeDecor : public Minigame, public SelectionPulse {
 public:
  enum class Level { Top, Middle, Bottom };
  enum class ElementType { None, Flower, Black_Cream, White_Cream, Choco_Ball };

  struct Bez {
    Ref<BezierCurveTransformAnimation> bezier;
    /// A note for the author; the curve's place in its list is what counts.
    Level level = Level::Top;
  };

  /// A clue, as the author noted it. Nothing in play reads it or runs its events.
  struct Rule {
    std::vector<DelayedEvents> onRuleCorrect, onRuleWrong;
    std::string ruleDescription;
    bool currentState = false;
  };

  struct Element {
    Ref<Object> element;
    Ref<Object> elementHolder;
    ElementType type = ElementType::None;
    /// A curve for each level, whose segments lead from the holder to that level's positions.
    std::vector<Bez> bezier;
    std::vector<DelayedEvents> onSelect, onDeselect;
    /// Its entry of `placement`; -1 at home.
    int placedIndex = -1;
  };

  struct CakeLevel {
    /// Notes for the author: the tier's picture and which tier it is. Its place in `cakeLevels` is what counts.
    Ref<Object> cakeLevel;
    Level level = Level::Top;
    std::vector<ElementType> elementOrder;
    std::vector<DelayedEvents> onLevelCorrect, onLevelWrong;
    Correctness correctness;
  };

  struct PlacePositions {
    Ref<Collider> position;
    Level level = Level::Top;
    /// Its number within its level.
    int levelIndex = 0;
    int placedElementId = -1;
  };

  static constexpr std::array kPositionsOnLevel{5, 7, 7};

  /// Units per second, for a straight move.
  float switchSpeed = 10;
  int addPlacementLayer = 100;
  std::vector<Rule> rules = std::vector<Rule>(10);
  std::vector<Element> elements;
  /// From the top down.
  std::vector<CakeLevel> cakeLevels = std::vector<CakeLevel>(kPositionsOnLevel.size());
  /// The positions of one level stand together.
  std::vector<PlacePositions> placement;
  /// Otherwise a swap follows `switchBezier`: a curve from each position, with segments to the others.
  bool linearSwitch = false;
  std::vector<Bez> switchBezier;
  std::vector<DelayedEvents> onReset;
  std::shared_ptr<AudioClip> placementSound, selectElementSound, swapSound;
  int selectedElementIndex = -1;

  void ResetElements();
  static void StopRigidbody(Ref<RigidBody> rb);

 private:
  void OnStart() override;
  bool IsWellFormed() const;
  bool TakesTaps() const;

  void TapPosition(int index);
  void SelectElement(int index);
  void Deselect();
  Routine Place(int elementIndex, int positionIndex);
  void ReturnToHolder(Ref<Object> holder);
  Routine FlyHome(Element* element);
  Routine SwitchPlaces(int first, int second);
  Routine SwitchStraight(Ref<Object> one, Ref<Object> other) const;
  Routine ResetFlights();
  static void ReverseBezier(BezierCurveTransformAnimation& bezier, bool sameStart);
  void CheckRules();

  void Put(int elementIndex, int positionIndex);
  void Lift(Element& element);
  /// From the element's holder to the position that it has.
  FlightPath PathOf(const Element& element) const;
  FlightPath SwitchPath(Vec3 from, Vec3 to) const;
  Routine MoveTo(Ref<Object> object, Vec3 end) const;
  bool HoldsItsOrder(int level) const;

  Ref<TqSound> sound;
  /// Something is moving, or the cake is done.
  bool isPlacing = true;
};

}  // namespace game

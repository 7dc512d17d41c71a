#pragma once

#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/minigame.h"
#include "minigames/scenes/restaurant/serving.h"

namespace game {

/// Each slice of a pizza wants its own ingredients, which are compared by name. The player picks an ingredient and a
/// slice, in either order; a tap on one that lies on the pizza sends it back.
class TqRestaurantPizza : public Minigame, public SelectionPulse {
 public:
  struct Slice {
    Ref<Object> slice;
    /// The parent of what lies on it. Its sprite shows while the slice is selected.
    Ref<Object> holder;
    /// As many as it has room for.
    std::vector<Ref<Object>> correctItem;
    std::vector<DelayedEvents> onSelect, onDeselect;
  };

  struct PizzaTarget {
    /// A slice's object.
    Ref<Object> target;
    /// Segment k leads from the ingredient's own place to position k of that slice.
    Ref<BezierCurveTransformAnimation> bezier;
    /// The segment that it last flew.
    int usedSegment = 0;
  };

  struct PizzaItem {
    Ref<Object> item;
    std::vector<PizzaTarget> target;
    std::vector<DelayedEvents> onSelect, onDeselect, onReturnToHand;

    /// The target entry last flown; a slice with no entry of its own is timed and left by that one's curve.
    int usedTarget = 0;
    /// The slice on which it lies, or -1, and the curve of its last target entry. The segment is its position.
    int pizzaSliceId = -1;
    FlightPath path;
    Ref<Object> startParent;
  };

  /// Hinted when a slice holds something wrong.
  Ref<Object> resetButton;
  bool canSelectSliceFirst = true;
  std::vector<Slice> slice;
  std::vector<PizzaItem> pizzaItem;
  int addLayerOrder = 100;
  /// When everything has been placed, but wrongly.
  std::vector<DelayedEvents> onWrong;
  std::vector<DelayedEvents> onReset;
  std::shared_ptr<AudioClip> movementSound, pizzaIngredientSelectSound, pizzaSelectSound;

  void ResetPizza();

 private:
  void OnStart() override;

  void SelectSlice(int id);
  void SelectPizzaItem(int id);
  Routine PlacePizzaItem();
  void SetFlying(bool flying);
  Routine ReturnPizzaItems(std::vector<PizzaItem*> items, bool isReset);
  /// None when it has no target entries.
  static const PizzaTarget* LastTarget(const PizzaItem& item);
  /// The same way, as it is numbered while its curve runs backwards.
  static FlightPath WayBack(const FlightPath& way);
  void WinCheck();
  Routine WaitToFinish();
  void SetHints() const;

  /// The lowest; none when the slice is full.
  std::optional<int> FreePosition(int sliceId) const;
  /// The names that it still wants, in order; none when it holds something wrong.
  std::optional<std::vector<std::string>> Missing(int sliceId) const;

  Ref<TqSound> sound;
  int selectedSlice = -1;
  int selectedPizzaItem = -1;
  /// Nothing is flying and the pizza is not done. Only then are taps accepted.
  bool canPlace = false;
  /// Nothing is flying onto the pizza or home from a reset, and the pizza is not done. A tap's way home allows one.
  bool canReset = false;
  /// Flights under way, each with its own landing.
  int flights = 0;
  bool isSolved = false;
};

}  // namespace game

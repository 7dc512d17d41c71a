#pragma once

#include "core/game.h"
#include "engine/scene/scenes.h"

namespace game {

/// Only a direct flight starts at the item for certain: without a rest on the way, the others start in the middle.
enum class BezierCurve { Direct, Linear, Quadratic, Cubic };

/// Flies the picture of a picked item, its first child, to the item's slot. Meanwhile the player cannot move the view.
class PickedItemMovement : public Component {
 public:
  void SetPicture(const std::shared_ptr<Sprite>& sprite) const;
  void MoveItem(BezierCurve curve, Ref<Object> slot);

 private:
  struct Leg {
    Vec2 start, destination;
    bool toSlot;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { StopCounting(); }
  void OnSceneLoaded(const std::string& name, LoadMode mode);

  Routine LateMoveItem(Ref<Object> slot);
  /// The legs of a flight to that place: one, or two with a rest between them.
  std::vector<Leg> PlanLegs(Vec2 destinationToSlot) const;
  void SetCurves(const Leg& leg);
  Routine Fly(Leg leg, float seconds);
  Vec2 PointAt(const Leg& leg, float t) const;
  void TakeOff();
  void Land(const Ref<Object>& slot, bool inOneLeg);
  void StopCounting();

  static inline PerRun<int> flightsInTheAir;
  /// What the player was allowed before the first of them took off.
  static inline PerRun<bool> startingCameraZoom, startingCameraMove;

  BezierCurve bezierCurve = BezierCurve::Direct;
  Vec2 firstCurveControl{0}, secondCurveControl{0};
  bool isCounted = false;
};

}  // namespace game

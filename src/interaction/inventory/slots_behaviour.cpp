#include "core/game.h"

namespace game {

/// A plain row of slots that an arrow pushes along, one way only.
class SlotsBehaviour : public Component {
 public:
  Ref<Object> slots, rightArrow;

  void OnArrowClick() { Owner().SetLocalPosition(Owner().LocalPosition() - Vec3(kStep, 0, 0)); }

 private:
  static constexpr int kVisibleSlots = 6;
  static constexpr float kStep = 130;

  void OnUpdate() override { rightArrow->SetActive(slots->ChildCount() > kVisibleSlots); }
};

DESCRIBE(SlotsBehaviour, Component, FIELDS(slots, rightArrow), ACTIONS(OnArrowClick));

}  // namespace game

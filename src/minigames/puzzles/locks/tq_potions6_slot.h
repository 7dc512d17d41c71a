#pragma once

#include "minigames/framework/delayed_events.h"

namespace game {

/// A slot machine whose handles must be pulled in order, each a given number of times. Every pull rolls the windows.
class TqPotions6Slot : public Component {
 public:
  struct Handle {
    bool IsExact() const { return timePressed == timeToPress; }

    Ref<Object> handle;
    int timeToPress = 0;
    /// A state of the handle's own animator.
    std::string onClickAnimation;
    Ref<Animator> animator;
    int timePressed = 0;
  };

  struct Number {
    Ref<SpriteRenderer> slotNumber, minipanelSlotNumber;
    int startNumber = 0;
    int correctNumber = 0;
    /// Scenes may set it; nothing reads it.
    int current = 0;
  };

  std::vector<Number> numbers;
  std::vector<Handle> handle;
  /// Child n is picture n. Without the second there is no minipanel.
  Ref<Object> numberHolder, minipanelNumberHolder;
  Ref<Animator> animator;
  /// States of `animator`. The clip of the same name says how long a pull takes.
  std::vector<std::string> animationName;
  std::vector<DelayedEvents> onFinish, onReset;
  /// Enabled during a pull.
  Ref<Collider> blocker;
  bool canClick = true;
  /// No handle has been pulled out of its turn.
  bool canBeCorrect = true;

  void ResetSlot();

 private:
  void OnStart() override;

  void OnHandleClick(int index);
  /// Answers the length of the one it has chosen.
  float PlayMachineAnimation() const;
  void SetNumbers(int index) const;
  void Roll() const;
  void Show(const Number& window, int picture) const;
  void WinCheck();
  bool WasPulledOutOfTurn() const;
  Routine ResetSlotCo();

  /// A reset is not under way.
  bool canReset = true;
};

}  // namespace game

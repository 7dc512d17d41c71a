#pragma once

#include "ui/widgets/tq_ui_animation.h"

namespace game {

/// A panel that opens with its animation 0 and closes with animation 1.
class TqUiPanel : public Component {
 public:
  /// Some panel is playing its close animation; no other hides before that is over.
  static bool IsBusy() { return Time::RealNow() < *busyUntil; }

  Ref<TqUiAnimation> panelAnimation;
  std::vector<EventList> onOpen, onClose;

  /// Also calls off its own closing.
  void OpenPanel();
  /// These two do nothing while it is not in sight.
  void ClosePanel();
  void ClosePanelInstant();
  /// The end of every closing, whether or not it is in sight.
  void Hide() const;
  /// The first part of the close animation, after which it hides; none when it closes at once.
  std::optional<float> CloseSeconds() const;

 private:
  void OnCreate() override { busyUntil = 0; }
  Routine Close();

  static inline PerRun<double> busyUntil;
  RoutineHandle closing;
};

}  // namespace game

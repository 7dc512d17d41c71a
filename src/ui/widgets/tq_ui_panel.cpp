#include "ui/widgets/tq_ui_panel.h"

namespace game {
namespace {

constexpr int kOpening = 0, kClosing = 1;

}  // namespace

DESCRIBE(TqUiPanel, Component, FIELDS(panelAnimation, onOpen, onClose),
         ACTIONS(OpenPanel, ClosePanel, ClosePanelInstant));

void TqUiPanel::OpenPanel() {
  if (closing) {
    closing.Stop();
    // Switching the animation off and on restores the pose from which the opening starts.
    panelAnimation->StopAnimation();
    panelAnimation->SetEnabled(false);
    panelAnimation->SetEnabled(true);
  }
  Owner().SetActive(true);
  for (const EventList& events : onOpen) events.Invoke();
  if (panelAnimation) panelAnimation->StartAnimation(kOpening);
}

void TqUiPanel::ClosePanel() {
  if (!closing) closing = StartRoutine(Close());
}

void TqUiPanel::ClosePanelInstant() {
  if (!Owner().IsActiveInHierarchy()) return;
  if (panelAnimation) panelAnimation->InstantAnimation(kClosing);
  Hide();
}

std::optional<float> TqUiPanel::CloseSeconds() const {
  if (!panelAnimation || !HasIndex(panelAnimation->animations, kClosing)) return std::nullopt;
  const std::vector<AnimationPart>& parts = panelAnimation->animations[kClosing].animationParts;
  return parts.empty() ? 0 : parts.front().duration;
}

Routine TqUiPanel::Close() {
  if (const std::optional<float> seconds = CloseSeconds()) {
    panelAnimation->StartAnimation(kClosing);
    // The first close animation to end frees every panel that waits, as a shared flag would; yet none stays waiting
    // if a panel is hidden before its own wait is over.
    const double until = Time::RealNow() + *seconds;
    busyUntil = IsBusy() ? std::min(*busyUntil, until) : until;
    co_await While(IsBusy);
  }
  Hide();
}

void TqUiPanel::Hide() const {
  Owner().SetActive(false);
  for (const EventList& events : onClose) events.Invoke();
}

}  // namespace game

#include "engine/input/input.h"

#include "engine/base/per_run.h"
#include "engine/host/machine.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

using Phase = Touch::Phase;

// The machine's fingers are never negative.
constexpr int64_t kMouse = -1, kPinchLeft = -2, kPinchRight = -3;
/// In screen heights: half the gap at which the wheel's two fingers land, and how far each goes for a notch.
constexpr float kPinchGap = 0.2f, kPinchPerNotch = 0.02f;

struct Switch {
  /// False when it has changed in this frame already, so that the change must wait for the next.
  bool Set(bool down) {
    if (down == held) return true;
    if (changed) return false;
    held = down;
    return changed = true;
  }

  bool held = false, changed = false, repeated = false;
};

/// Each handler answers whether its event fits into this frame.
struct Hands {
  bool operator()(const events::MouseMoved& event) {
    if (Left().changed) return false;
    mouse = event.position;
    MoveTouch(kMouse, mouse);
    return true;
  }

  bool operator()(const events::MouseButtonChanged& event) {
    Switch& button = buttons.at(static_cast<size_t>(event.button));
    if (button.held == event.down) return true;
    if (!button.Set(event.down)) return false;
    mouse = event.position;
    if (&button == &Left()) event.down ? BeginTouch(kMouse, mouse) : EndTouch(kMouse, mouse);
    return true;
  }

  bool operator()(const events::FingerChanged& event) {
    using enum events::FingerChanged::Change;
    const Touch* touch = FindTouch(event.finger);
    if (touch && (touch->phase == Phase::Began || touch->phase == Phase::Ended)) return false;
    // A finger that lands as the last one lifts must be able to take its place as the mouse.
    if (event.change == down && Left().changed && !Left().held) return false;
    if (event.change == down && touches.empty()) leadingFinger = event.finger;
    if (event.finger == leadingFinger) {
      if (!Left().Set(event.change != up)) return false;
      mouse = event.position;
      if (event.change == up) leadingFinger.reset();
    }
    if (event.change == down) BeginTouch(event.finger, event.position);
    if (event.change == moved) MoveTouch(event.finger, event.position);
    if (event.change == up) EndTouch(event.finger, event.position);
    return true;
  }

  bool operator()(const events::WheelTurned& event) {
    wheel += event.notches;
    if (Machine::IsHandheld() && !Left().held) pinchToGo += event.notches.y;
    return true;
  }

  // Keys that edit a text must keep their order with what is typed, so a frame takes only one of the two kinds.
  bool operator()(const events::KeyChanged& event) {
    Switch& key = keys.at(static_cast<size_t>(event.key));
    if (event.down && !typed.empty()) return false;
    key.repeated |= event.repeat;
    return key.Set(event.down);
  }

  bool operator()(const events::TextTyped& event) {
    typed += event.text;
    return true;
  }

  template <class Other>
  bool operator()(const Other&) {
    return true;
  }

  void Age() {
    for (Switch& button : buttons) button.changed = false;
    for (Switch& key : keys) key.changed = key.repeated = false;
    for (size_t i = touches.size(); i-- > 0;) {
      if (touches[i].phase == Phase::Ended) {
        touches.erase(touches.begin() + static_cast<ptrdiff_t>(i));
        sources.erase(sources.begin() + static_cast<ptrdiff_t>(i));
      } else {
        touches[i] = {touches[i].fingerId, Phase::Stationary, touches[i].position};
      }
    }
    wheel = {};
    typed.clear();
  }

  /// Two fingers land beside the cursor, move apart or together by a part of what is left, and lift.
  void PinchForWheel() {
    const Touch* right = FindTouch(kPinchRight);
    if (!right && (pinchToGo == 0 || !touches.empty())) return;
    const float notches = right ? MoveTowards(0.f, pinchToGo, std::max(0.25f, std::abs(pinchToGo) / 4)) : 0;
    pinchToGo -= notches;
    if (!right) pinchCenter = mouse;
    pinchGap = right ? std::max(pinchGap + notches * kPinchPerNotch, kPinchPerNotch) : kPinchGap;
    const auto change = !right ? &Hands::BeginTouch : notches != 0 ? &Hands::MoveTouch : &Hands::EndTouch;
    const Vec2 reach(pinchGap * Screen::Size().y, 0);
    (this->*change)(kPinchLeft, pinchCenter - reach);
    (this->*change)(kPinchRight, pinchCenter + reach);
  }

  Switch& Left() { return buttons[0]; }

  Touch* FindTouch(int64_t source) {
    const auto found = std::ranges::find(sources, source);
    return found == sources.end() ? nullptr : &touches[found - sources.begin()];
  }

  void BeginTouch(int64_t source, Vec2 position) {
    int id = 0;
    while (std::ranges::find(touches, id, &Touch::fingerId) != touches.end()) ++id;
    touches.push_back({id, Phase::Began, position});
    sources.push_back(source);
  }

  void MoveTouch(int64_t source, Vec2 position) {
    Touch* touch = FindTouch(source);
    if (!touch || touch->position == position) return;
    touch->delta += position - std::exchange(touch->position, position);
    touch->phase = Phase::Moved;
  }

  void EndTouch(int64_t source, Vec2 position) {
    MoveTouch(source, position);
    if (Touch* touch = FindTouch(source)) touch->phase = Phase::Ended;
  }

  std::deque<HostEvent> waiting;
  /// Off the screen until it first moves.
  Vec2 mouse{-1};
  Vec2 wheel{0};
  std::array<Switch, 3> buttons;
  std::array<Switch, static_cast<size_t>(Key::count)> keys;
  std::vector<Touch> touches;
  std::vector<int64_t> sources;
  std::optional<int64_t> leadingFinger;
  std::string typed;
  Vec2 pinchCenter{0};
  float pinchToGo = 0, pinchGap = 0;
};

PerRun<Hands> hands;

const Switch& SwitchOf(MouseButton button) { return hands->buttons.at(static_cast<size_t>(button)); }
const Switch& SwitchOf(Key key) { return hands->keys.at(static_cast<size_t>(key)); }
bool JustDown(const Switch& each) { return each.changed && each.held; }

}  // namespace

Vec2 Input::MousePosition() { return hands->mouse; }
bool Input::IsHeld(MouseButton button) { return SwitchOf(button).held; }
bool Input::WentDown(MouseButton button) { return JustDown(SwitchOf(button)); }
bool Input::WentUp(MouseButton button) { return SwitchOf(button).changed && !IsHeld(button); }
Vec2 Input::WheelDelta() { return hands->wheel; }
std::span<const Touch> Input::Touches() { return hands->touches; }
Touch Input::GetTouch(int index) { return hands->touches.at(index); }
bool Input::IsHeld(Key key) { return SwitchOf(key).held; }
bool Input::WentDown(Key key) { return JustDown(SwitchOf(key)); }
bool Input::WentUp(Key key) { return SwitchOf(key).changed && !IsHeld(key); }
bool Input::WasStruck(Key key) { return WentDown(key) || SwitchOf(key).repeated; }
const std::string& Input::TypedText() { return hands->typed; }

void Input::Take(const HostEvent& event) { hands->waiting.push_back(event); }

void Input::BeginFrame() {
  hands->Age();
  while (!hands->waiting.empty() && std::visit(*hands, hands->waiting.front())) hands->waiting.pop_front();
  hands->PinchForWheel();
}

}  // namespace engine

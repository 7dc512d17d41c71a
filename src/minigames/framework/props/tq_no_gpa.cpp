#include "core/game.h"
#include "engine/animation/animator.h"
#include "interaction/hand/hand_control.h"

namespace game {
namespace {

Vec3 RandomInUnitSphere() {
  while (true) {
    const Vec3 point{RandomFloat(-1, 1), RandomFloat(-1, 1), RandomFloat(-1, 1)};
    if (glm::length(point) <= 1) return point;
  }
}

}  // namespace

/// The answer of a thing that can do nothing yet: it shakes, or plays a state of its animator.
class TqNoGPA : public Component {
 public:
  /// Seconds of shaking frames; the delays between them come on top.
  float time = 0.2f;
  float distance = 0.1f;
  float delayBetweenShakes = 0;

  /// With no state, it shakes. It does not answer a hand that holds something.
  void PlayNoGPAanimation(const std::string& animClip) {
    if (!useScript) return;
    if (HandControl::IsHolding()) return LogInfo("Ruka nije prazna");
    if (animClip.empty()) return BeginShake();
    if (const auto animator = Get<Animator>()) animator->Play(animClip);
  }

  void BeginShake() { StartRoutine(Shake()); }
  void EnableTqNoGPAScript(bool state) { useScript = state; }
  void RemoveTqNoGPAComponent() const { Destroy(Get<TqNoGPA>()); }

 private:
  void OnCreate() override { startPos = Owner().Position(); }

  Routine Shake() {
    for (timer = 0; timer < time;) {
      timer += Time::Delta();
      Owner().SetPosition(startPos + RandomInUnitSphere() * distance);
      co_await Seconds(delayBetweenShakes);
    }
    Owner().SetPosition(startPos);
  }

  Vec3 startPos{0};
  float timer = 0;
  bool useScript = true;
};

DESCRIBE(TqNoGPA, Component, FIELDS(time, distance, delayBetweenShakes),
         ACTIONS(PlayNoGPAanimation, BeginShake, EnableTqNoGPAScript, RemoveTqNoGPAComponent));

}  // namespace game

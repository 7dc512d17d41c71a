#include <cmath>

#include "engine/media/audio_clip.h"
#include "engine/physics/collider.h"
#include "meta/building/tq_objects_upgrade_system.h"
#include "story/audio/tq_sound.h"

namespace game {

/// A wheel of lights that tells how much of a renovation is right.
class TqCorrectUpgradesCounter : public Component {
 public:
  struct WheelField {
    /// The arrow turns clockwise, through negative angles.
    float arrowAngle = 0;
    Ref<Object> correctLight, wrongLight;
    EventList onCorrectEvent, onWrongEvent;
    bool marked = false;
  };

  Ref<TqObjectsUpgradeSystem> upgradeSystem;
  Ref<Object> wheelArrow;
  float spinTime = 1;
  Ref<Collider> spinTapCollider;
  std::vector<WheelField> wheelFieldsList;
  /// The first is repeated every `interval` seconds during a spin.
  std::shared_ptr<AudioClip> rotationSound, clickSound;
  float interval = 0;

  /// Turns the arrow once. Of the fields that it passes, as many light up right as there are right objects.
  void Spin(bool dontEnableColl);
  /// Lights a field by the object of the same index.
  void MarkField(int fieldIndex) { Light(wheelFieldsList.at(fieldIndex), upgradeSystem->IsUpgradeCorrect(fieldIndex)); }
  void ResetFields();

 private:
  static constexpr float kWindUpTime = 0.5f;

  void OnCreate() override { sound = Owner().Add<TqSound>(); }

  static void Light(WheelField& field, bool correct);
  Routine Turn(bool dontEnableColl);

  Ref<TqSound> sound;
  RoutineHandle spinning;
};

DESCRIBE_RECORD(TqCorrectUpgradesCounter::WheelField,
                FIELDS(arrowAngle, correctLight, onCorrectEvent, wrongLight, onWrongEvent));
DESCRIBE(TqCorrectUpgradesCounter, Component,
         FIELDS(upgradeSystem, wheelArrow, spinTime, spinTapCollider, wheelFieldsList, rotationSound, interval,
                clickSound),
         ACTIONS(Spin, MarkField, ResetFields));

void TqCorrectUpgradesCounter::Spin(bool dontEnableColl) {
  if (spinning) return;
  sound->PlayAudio(clickSound);
  spinning = StartRoutine(Turn(dontEnableColl));
}

void TqCorrectUpgradesCounter::Light(WheelField& field, bool correct) {
  field.marked = true;
  SetActiveIfSet(field.correctLight, correct);
  SetActiveIfSet(field.wrongLight, !correct);
  (correct ? field.onCorrectEvent : field.onWrongEvent).Invoke();
}

void TqCorrectUpgradesCounter::ResetFields() {
  for (WheelField& field : wheelFieldsList) {
    field.marked = false;
    SetActiveIfSet(field.correctLight, false);
    SetActiveIfSet(field.wrongLight, false);
  }
}

Routine TqCorrectUpgradesCounter::Turn(bool dontEnableColl) {
  if (rotationSound) sound->PlayAudioInterval(rotationSound, interval);
  if (spinTapCollider) spinTapCollider->SetEnabled(false);
  ResetFields();
  upgradeSystem->DisableAllColliders();
  co_await Seconds(kWindUpTime);

  const int correctCount = upgradeSystem->GetCorrectCount();
  const float from = wheelArrow->LocalAngles().z;
  co_await Over(spinTime, [&](float t) {
    const float angle = from - 360 * t;
    wheelArrow->SetLocalAngles({0, 0, angle});
    // A field at 0 or above is passed once the arrow stands at its angle or above it, one below 0 once the arrow
    // stands at its angle or below it.
    const float turn = std::fmod(angle, 360.0f);
    for (int i = 0; i < Count(wheelFieldsList); ++i) {
      WheelField& field = wheelFieldsList[i];
      const bool isPassed = field.arrowAngle >= 0 ? turn >= field.arrowAngle : turn <= field.arrowAngle;
      if (!field.marked && isPassed) Light(field, i < correctCount);
    }
  });

  if (spinTapCollider && !dontEnableColl) spinTapCollider->SetEnabled(true);
  upgradeSystem->EnableAllColliders();
  sound->StopAudioInterval();
}

}  // namespace game

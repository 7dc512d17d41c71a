/*
 * Runs lights that feed one another through their beams, each by sliding between stops or by
 * turning its ray. A tap darkens the old chain, changes the stop or angle, lights the new chain,
 * reports to the scene's events and checks for the win. Who feeds whom is not stored but worked
 * out from the current stops and angles, so the old chain must be put out before the change and
 * the new one lit after it.
 */
#include "minigames/framework/chores/motion.h"
#include "minigames/scenes/machine/tq_machine_minigame.h"

namespace game {
namespace {

using Light = TqMachineMinigame::MachineLights;

constexpr int kSource = 0;

/// After a slide or a turn. A dark light reports nothing.
void ReportPlace(const Light& light, bool wasCorrect) {
  if (!light.isOn) return;
  if (light.IsLightCorrect()) return light.onCorrect.Invoke();
  // Only leaving the correct place is reported as wrong; going from one wrong place to another is
  // silent.
  if (wasCorrect) light.onWrong.Invoke();
}

}  // namespace

DESCRIBE_ENUM(TqMachineMinigame::Side, Left, Right);
DESCRIBE_RECORD(TqMachineMinigame::Lightup, FIELDS(lightUp, lightUpPositionId, onLightOn, onLightOff));
DESCRIBE_RECORD(TqMachineMinigame::MachineLights,
                FIELDS(light, lightUp, moveLight, movementTime, positions, sideToGo, correctPosition, rotateLight,
                       currentRotationId, correctRotationId, ray, rayRotationAngle, onTapEvent, onWrong, onCorrect,
                       isOn));

const TqMachineMinigame::Lightup* Light::Beam() const {
  // One list serves both kinds: a sliding light looks up its stop in it, a turning one its angle.
  const int index = moveLight ? posId : currentRotationId;
  return HasIndex(lightUp, index) ? &lightUp[index] : nullptr;
}

bool Light::IsLightCorrect() const {
  if (!moveLight) return currentRotationId == correctRotationId;
  return HasIndex(positions, posId) && Near(positions[posId], correctPosition);
}

bool Light::CanChange() const {
  // One stop is not enough to slide: GoToNextStop would step from 0 to -1.
  return moveLight ? Count(positions) > 1 : rotateLight && ray && !rayRotationAngle.empty();
}

void Light::GoToNextStop() {
  // With three stops, a light at 2 that goes forward finds no stop 3, turns round and goes to 1.
  if (!HasIndex(positions, posId + direction)) direction = -direction;
  posId += direction;
}

void TqMachineMinigame::SetUpLights() {
  for (Light& light : lights) {
    if (!light.light) continue;
    light.direction = light.sideToGo == Side::Right ? 1 : -1;
    // A light that lies at none of its stops keeps `posId` 0 and counts as being at the first.
    const auto stop = std::ranges::find_if(light.positions, [&](Vec3 at) { return Near(at, light.light->Position()); });
    if (stop != light.positions.end()) light.posId = static_cast<int>(stop - light.positions.begin());
    if (Count(light.lightUp) < (light.moveLight ? Count(light.positions) : Count(light.rayRotationAngle))) {
      LogError("TQ: {} lacks a beam for some of its stops or angles", light.light->Path());
    }
  }
  OnPointerEach(*this, lights, PointerEvent::Down, [this](int i) { ChangeState(i); }, &Light::light);
}

void TqMachineMinigame::ChangeState(int id) {
  // This is the machine's own flag, not the light's field of the same name. It is held until
  // FinishLightChange, so one light changes at a time.
  if (moveLight) return;
  const Light& light = lights.at(id);
  if (!light.CanChange()) return LogError("TQ: {} can neither slide nor turn", light.light->Path());
  moveLight = true;
  InvokeDelayedEvent(light.onTapEvent);
  BlockInput(true);
  StartRoutine(light.moveLight ? MoveLightCo(id) : RotateLightCo(id));
}

Routine TqMachineMinigame::MoveLightCo(int id) {
  Light& light = lights.at(id);
  const bool wasCorrect = light.IsLightCorrect();
  // Done while `posId` still names the old stop, because LightOn follows the beam from there.
  LightOn(id, false);
  light.GoToNextStop();

  // The source shines only at its own stop. Any other light follows the first that points at it.
  int feeder = 0;
  while (feeder < Count(lights) && LookingAtLight(feeder) != id) ++feeder;
  // The new stop counts before the slide begins. When no light points here, `feeder` equals the
  // number of lights and the light stays dark.
  LightOn(id, id == kSource ? light.IsLightCorrect() : HasIndex(lights, feeder) && lights[feeder].isOn);

  co_await Glide(light.light, light.positions.at(light.posId), light.movementTime, {.endOfFrame = true});
  ReportPlace(light, wasCorrect);
  FinishLightChange();
}

Routine TqMachineMinigame::RotateLightCo(int id) {
  Light& light = lights.at(id);
  const bool wasCorrect = light.IsLightCorrect();
  // Starts at the light that the beam meets, not at the tapped one, and must come before the angle
  // changes.
  LightOn(LookingAtLight(id), false);
  light.currentRotationId = Wrap(light.currentRotationId + 1, Count(light.rayRotationAngle));
  light.ray->SetAngles(light.rayRotationAngle[light.currentRotationId]);
  LightOn(LookingAtLight(id), light.isOn);
  ReportPlace(light, wasCorrect);
  co_await Seconds(lightsClickDelay);
  FinishLightChange();
}

void TqMachineMinigame::FinishLightChange() {
  BlockInput(false);
  CheckWin();
  // Cleared last, so that no new change can begin during the win check.
  moveLight = false;
}

int TqMachineMinigame::LookingAtLight(int id) const {
  const Lightup* beam = lights.at(id).Beam();
  if (!beam || !beam->lightUp) return -1;
  for (int i = 0; i < Count(lights); ++i) {
    const Light& met = lights[i];
    // For a light in mid-slide, `posId` is already the stop that it is heading for.
    if (met.light == beam->lightUp && (!met.moveLight || met.posId == beam->lightUpPositionId)) return i;
  }
  return -1;
}

bool TqMachineMinigame::IsFed(int id) const {
  for (int i = 0; i < Count(lights); ++i) {
    if (lights[i].isOn && LookingAtLight(i) == id) return true;
  }
  return false;
}

void TqMachineMinigame::LightOn(int id, bool lightsOn) {
  // A light already in the wanted state ends the walk, which also stops a ring: if 0 feeds 1 and 1
  // feeds 0, switching on from 0 ends when it comes back to 0.
  for (; id != -1 && lights[id].isOn != lightsOn; id = LookingAtLight(id)) {
    if (lightsOn && id != kSource && !IsFed(id)) return;
    Light& light = lights[id];
    // Set before the walk goes on, since IsFed looks for a lit feeder when the next light's turn
    // comes.
    light.isOn = lightsOn;
    if (lightsOn && light.IsLightCorrect()) light.onCorrect.Invoke();
    if (const Lightup* beam = light.Beam()) (lightsOn ? beam->onLightOn : beam->onLightOff).Invoke();
    if (!lightsOn) light.onWrong.Invoke();
  }
}

}  // namespace game

/*
 * Emits, moves and draws short-lived sprites. While enabled, a system stands in the `emitters`
 * roster, through which AdvanceAll steps it. Begin opens a round of emission, Advance moves the
 * living particles and then emits those that are due, and Draw makes a quad of each. Emission and
 * flight are separate: `emitting` governs the first, `live` holds the second.
 */
#include "engine/animation/particle_system.h"

#include "engine/base/per_run.h"
#include "engine/content/describe.h"
#include "engine/render/draw_list.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// For each system. Particles refused at this limit are not made up for later, because Advance
// takes them off `owed` all the same.
constexpr size_t kMostParticles = 1000;

PerRun<Roster<ParticleSystem>> emitters;

}  // namespace

DESCRIBE(ParticleSystem, Renderer,
         FIELDS(sprite, colors, material, playOnEnable, loop, duration, burst, rate, lifetime, speed, size, direction,
                spin, area, gravity, inWorldSpace),
         ACTIONS(Play, Stop));

void ParticleSystem::AdvanceAll() {
  emitters->ForEach([](ParticleSystem& particles) { particles.Advance(Time::Delta()); });
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& each : Owner().GetAllInChildren<ParticleSystem>()) each->Begin();
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& each : Owner().GetAllInChildren<ParticleSystem>()) each->emitting = false;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  emitters->Add(this, &emitterPlace);
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  emitters->Remove(this, emitterPlace);
  emitting = false;
  live.clear();
}

void ParticleSystem::Begin() {
  // A Play during a round changes nothing; it does not start the round again.
  if (emitting || !IsActiveAndEnabled()) return;
  emitting = true;
  elapsed = 0;
  // The burst goes out with the next Advance, together with that step's share of `rate`.
  owed = static_cast<float>(burst);
}

void ParticleSystem::Advance(float seconds) {
  for (Particle& particle : live) {
    particle.age += seconds;
    particle.velocity.y -= gravity * seconds;
    particle.offset += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // The dead go before Emit counts `live`, which makes room under the limit. New particles come
  // after the move, so they are first drawn at age 0.
  std::erase_if(live, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!emitting) return;

  // `owed` carries the fraction of a particle from step to step. At a rate of 10 and steps of 0.06
  // s it reaches 0.6 and emits none, then 1.2, which emits one and keeps 0.2.
  owed += rate * seconds;
  Emit(FloorToInt(owed));
  owed -= std::floor(owed);
  elapsed += seconds;
  if (elapsed < duration) return;
  // Must be cleared before Begin, which returns at once while emitting. A new round repeats the
  // burst. As the time is checked after emitting, a duration of 0 still lets the burst out.
  emitting = false;
  if (loop) Begin();
}

void ParticleSystem::Emit(int count) {
  for (; count > 0 && live.size() < kMostParticles && !colors.empty(); --count) {
    const float heading = Radians(Between(direction));
    live.push_back({Owner().Position(), Vec2{Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f})} * area,
                    Vec2(std::cos(heading), std::sin(heading)) * Between(speed), colors[luck() % colors.size()],
                    Between(size), 0, Radians(Between(spin)), 0, Between(lifetime)});
  }
}

// The remainder runs from 0 to 1023, so both ends of the range can come up.
float ParticleSystem::Between(Vec2 range) { return Lerp(range.x, range.y, static_cast<float>(luck() % 1024) / 1023); }

void ParticleSystem::Draw(DrawList& list) const {
  if (material != Material::Normal) list.SetBlend(Blend::additive);
  // In world space a particle keeps the origin where it was born, but its offset turns with the
  // object's present rotation.
  const Rotation facing = inWorldSpace ? Owner().WorldRotation() : Rotation();
  if (inWorldSpace) list.SetTransform(Mat4(1));
  const std::array<Vec2, 4> corners = Rect::Around({}, Vec2(1)).Corners(), uvs = kWholeTexture.Corners();
  for (const Particle& particle : live) {
    const float t = Fraction(particle.age, particle.lifetime);
    // Alpha starts at 0.3 of the colour's own, is full from t = 0.07 to 0.6, and then falls to 0
    // at the end of life.
    const Color color = particle.color.WithAlpha(particle.color.a * std::min({1.f, 10 * t + 0.3f, 2.5f * (1 - t)}));
    const Vec2 across = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * particle.size,
               up(-across.y, across.x);
    std::array<DrawList::Corner, 4> quad;
    for (size_t i = 0; i < 4; ++i) {
      const Vec3 offset = facing * WithZ(particle.offset + across * corners[i].x + up * corners[i].y, 0);
      quad[i] = {inWorldSpace ? particle.origin + offset : offset, color, uvs[3 - i]};
    }
    list.AddQuad(sprite ? sprite->GetTexture().get() : nullptr, quad);
  }
}

}  // namespace engine

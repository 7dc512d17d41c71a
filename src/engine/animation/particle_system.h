#pragma once

#include <random>

#include "engine/render/sprite_renderer.h"

namespace engine {

/// Small pictures that fly out of the object and fade. Pairs are the least and the most, drawn at random from a source
/// of their own, so that an effect never changes a puzzle's luck.
class ParticleSystem : public Renderer {
 public:
  /// Once a frame.
  static void AdvanceAll();

  std::shared_ptr<Sprite> sprite;
  /// Each takes one of these.
  std::vector<Color> colors{Color()};
  Material material = Material::Normal;
  bool playOnEnable = true, loop = false;
  /// For how many seconds it emits.
  float duration = 1;
  /// How many at the start, and how many a second from then on.
  int burst = 0;
  float rate = 0;
  Vec2 lifetime{0.6f, 1}, speed{1, 2}, size{0.2f, 0.3f};
  /// In degrees; 90 is up.
  Vec2 direction{0, 360}, spin{0};
  /// They begin anywhere in a box of this size.
  Vec2 area{0};
  float gravity = 0;
  /// Otherwise they move along with the object. In world space they ignore its scale, so they suit a widget too.
  bool inWorldSpace = true;

  /// Both reach the particles of the objects below too. A stop lets those in the air fly on.
  void Play();
  void Stop();
  /// While it emits or has any in the air.
  bool IsPlaying() const { return emitting || !live.empty(); }

  Rect LocalBounds() const override { return Rect::Around({}, area + 2 * speed.y * lifetime.y); }
  void Draw(DrawList& list) const override;

 private:
  struct Particle {
    Vec3 origin;
    Vec2 offset, velocity;
    Color color;
    float size, angle, spin, age, lifetime;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Begin();
  void Advance(float seconds);
  void Emit(int count);
  float Between(Vec2 range);

  std::vector<Particle> live;
  RosterPlace emitterPlace;
  std::minstd_rand luck{static_cast<uint32_t>(AnyRef(this).Id())};
  float elapsed = 0, owed = 0;
  bool emitting = false;
};

}  // namespace engine

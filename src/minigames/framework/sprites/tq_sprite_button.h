#pragma once

#include "core/game.h"
#include "engine/render/sprite_renderer.h"

namespace game {

/// A sprite with a collider that acts as a button. It fires on release, wherever the pointer has gone by then.
class TqSpriteButton : public Component {
 public:
  bool interactible = true;
  /// The box collider follows each change of sprite.
  bool fitColliderSize = false;
  std::shared_ptr<Sprite> normalSprite, pressedSprite;
  Color normalSpriteColor, pressedSpriteColor;
  /// Enabling it leaves its look alone.
  bool dontShow = false;
  /// It gets a glow as a child, switched off.
  bool useAdditive = false;
  Material additiveMaterial = Material::Additive;
  std::shared_ptr<Sprite> additiveSprite;
  Color addittiveColor;
  EventList onClick;

  bool Interactible() const { return interactible; }
  /// True also shows the normal look.
  void SetInteractible(bool on);
  void SetSprite(const std::shared_ptr<Sprite>& sprite, Color spriteColor) const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  void ShowLook(const std::shared_ptr<Sprite>& sprite, Color color) const;

  Ref<SpriteRenderer> additiveRenderer;
  bool click = false;
};

}  // namespace game

/*
 * Drives a sprite's look through press and release: a press sets `click` and shows the pressed
 * look, and a release invokes `onClick` only if that flag is set. Presses, releases and enabling
 * go through ShowLook, which switches the additive child off before it calls SetSprite.
 * SetInteractible calls SetSprite directly, so it leaves that child as it is.
 */
#include "minigames/framework/sprites/tq_sprite_button.h"

#include "engine/physics/collider.h"

namespace game {

DESCRIBE(TqSpriteButton, Component,
         FIELDS(interactible, fitColliderSize, normalSprite, pressedSprite, normalSpriteColor, pressedSpriteColor,
                dontShow, useAdditive, additiveMaterial, additiveSprite, addittiveColor, onClick),
         PROPERTIES(Interactible));

void TqSpriteButton::OnCreate() {
  const Ref<SpriteRenderer> spriteRenderer = Get<SpriteRenderer>();
  if (!spriteRenderer) LogError("There is no sprite renderer component!");
  if (!useAdditive) return;
  additiveRenderer = Object::Create(Name() + "_additive", &Owner())->Add<SpriteRenderer>();
  additiveRenderer->material = additiveMaterial;
  additiveRenderer->sprite = additiveSprite;
  additiveRenderer->color = addittiveColor;
  // One above the button's own order: a button at 5 gets its glow at 6, drawn over it.
  additiveRenderer->order = spriteRenderer ? spriteRenderer->order + 1 : 0;
  additiveRenderer->SetEnabled(false);
}

void TqSpriteButton::OnEnable() {
  if (dontShow) return;
  // Drops a press left from before the object was disabled, so a release needs a new press to
  // count.
  click = false;
  ShowLook(normalSprite, normalSpriteColor);
}

void TqSpriteButton::OnPointerDown() {
  if (!interactible) return;
  click = true;
  ShowLook(pressedSprite, pressedSpriteColor);
}

void TqSpriteButton::OnPointerUp() {
  if (!interactible || !click) return;
  ShowLook(normalSprite, normalSpriteColor);
  onClick.Invoke();
  click = false;
}

void TqSpriteButton::SetInteractible(bool on) {
  interactible = on;
  if (on) SetSprite(normalSprite, normalSpriteColor);
}

void TqSpriteButton::ShowLook(const std::shared_ptr<Sprite>& sprite, Color color) const {
  if (additiveRenderer) additiveRenderer->SetEnabled(false);
  SetSprite(sprite, color);
}

void TqSpriteButton::SetSprite(const std::shared_ptr<Sprite>& sprite, Color spriteColor) const {
  const Ref<SpriteRenderer> spriteRenderer = Get<SpriteRenderer>();
  if (!spriteRenderer) return;
  spriteRenderer->sprite = sprite;
  spriteRenderer->color = spriteColor;
  const Ref<BoxCollider> boxCollider = Get<BoxCollider>();
  if (!fitColliderSize || !boxCollider) return;
  // Has to follow the sprite assignment, because the bounds come from the sprite now shown.
  boxCollider->size = spriteRenderer->LocalBounds().Size();
  boxCollider->offset = {};
}

}  // namespace game

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/morphs/look_fades.h"
#include "minigames/framework/delayed_events.h"

namespace game {

/// Keeps changing between two looks, until the player catches it in its first.
class Morph : public Component {
 public:
  /// Two sprites take turns on this object, or this object takes turns with another.
  enum class MorphType { images, objects };

  MorphType morphType = MorphType::images;
  std::shared_ptr<Sprite> image, morphImage;
  Ref<Object> morphingObject;
  DelayedEvents onClickEvent;
  float morphDuration = 5;
  float morphFadeDuration = 0.5f;

  void MorphEffect();
  void MorphEffectImages();
  void SetInteractable(bool interactable) { SetColliderEnabled(&Owner(), interactable); }
  void DestroyMorph();
  void Destroy();

 private:
  void OnCreate() override { current = &Owner(); }
  void OnStart() override;
  void OnPointerDown() override;

  Routine TakeTurns();
  Routine Reveal(Ref<Object> look, float seconds);
  Routine ChangeImages();
  Routine Dip(Ref<SpriteRenderer> picture);

  Ref<Object> current;
};

DESCRIBE_ENUM(Morph::MorphType, images, objects);
DESCRIBE(Morph, Component,
         FIELDS(morphType, image, morphImage, morphingObject, onClickEvent, morphDuration, morphFadeDuration),
         ACTIONS(MorphEffect, MorphEffectImages, SetInteractable, DestroyMorph, Destroy));

void Morph::OnStart() {
  if (morphType == MorphType::images) return MorphEffectImages();
  if (!morphingObject) return LogInfo("TQ;Please assign valid morphing object");
  MorphEffect();
}

void Morph::OnPointerDown() {
  StopAllRoutines();
  DestroyMorph();
  onClickEvent.Invoke();
}

void Morph::DestroyMorph() {
  if (morphType == MorphType::objects) engine::Destroy(morphingObject);
}

void Morph::Destroy() {
  DestroyMorph();
  if (morphType == MorphType::objects) engine::Destroy(&Owner());
}

void Morph::MorphEffect() {
  morphingObject->Get<SpriteRenderer>()->color = Color::kWhite.WithAlpha(0);
  SetColliderEnabled(morphingObject, false);
  StartRoutine(TakeTurns());
}

Routine Morph::TakeTurns() {
  const Ref<Object> mainObject = &Owner();
  co_await RealSeconds(morphDuration);
  // Once the second look has gone there is nothing to change to: going on would fade the first out for good.
  while (morphingObject) {
    const float fade = morphFadeDuration / 2;
    SetColliderEnabled(current, false);
    StartRoutine(FadeLookOut(current, fade));
    StartRoutine(Reveal(current == mainObject ? morphingObject : mainObject, fade));
    co_await Seconds(std::max(morphDuration, fade));
  }
}

Routine Morph::Reveal(Ref<Object> look, float seconds) {
  co_await FadeLookIn(look, seconds);
  if (!look) co_return;
  current = look;
  SetColliderEnabled(look, true);
}

void Morph::MorphEffectImages() {
  LogInfo("Start morphing{}", Name());
  StartRoutine(ChangeImages());
}

Routine Morph::ChangeImages() {
  const auto picture = Get<SpriteRenderer>();
  while (picture) {
    const bool showsFirst = picture->sprite == image;
    SetInteractable(!showsFirst);
    picture->sprite = showsFirst ? morphImage : image;
    StartRoutine(Dip(picture));
    co_await RealSeconds(morphDuration);
  }
  LogInfo("Item object is null");
}

/// A fade-out and a fade-in pull against each other, and the fade-in has the last word.
Routine Morph::Dip(Ref<SpriteRenderer> picture) {
  co_await Over(morphFadeDuration, [&](float t) { picture->SetAlpha(Lerp(Lerp(picture->Alpha(), 0, t), 1, t)); });
}

}  // namespace game

/*
 * Turns the pictures of a statue's parts by tapping until each part shows its final one. A tap
 * sets the shared lock, then fades the shown picture out and the next one in side by side. The end
 * of the fade-out hides the old picture and calls CheckFinished, which opens the lock again unless
 * every part is solved.
 */
#include "minigames/scenes/props/tq_anubis.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

/// The picture's children fade with it, and take on its colour as they do.
Routine Fade(Ref<SpriteRenderer> img, float fromAlpha, Color target) {
  // Captures by value, since the fade goes on after this function has returned.
  return Over(PartBehaviour::FADE_DURATION, [=](float t) {
    if (!img) return;
    img->color = Lerp(target.WithAlpha(fromAlpha), target, t);
    for (const Ref<Object>& child : img->Owner().Children()) {
      if (const Ref<SpriteRenderer> detail = child->Get<SpriteRenderer>()) {
        // A child's alpha is put back to fromAlpha at each step, so it matches the picture's,
        // while its hue moves on from wherever it is now.
        detail->color = Lerp(detail->color.WithAlpha(fromAlpha), target, t);
      }
    }
  });
}

Routine FadeColorIn(Ref<SpriteRenderer> img) {
  if (!img) co_return;
  img->Owner().SetActive(true);
  co_await Fade(img, 0, Color::kWhite);
}

}  // namespace

DESCRIBE_RECORD(TqAnubis::Part, FIELDS(parts, finalPart, onPartFinished));
DESCRIBE(TqAnubis, Component, FIELDS(anubisParts, onFinishEvents, clickSound), ACTIONS(CheckFinished));
DESCRIBE(PartBehaviour, Component, FIELDS(game, part));

Ref<Object> TqAnubis::Part::Next() const {
  // During a fade two pictures of a part are active and the first in the list would be found. The
  // lock keeps taps from asking then.
  const auto shown =
      std::ranges::find_if(parts, [](const Ref<Object>& picture) { return picture && picture->IsActive(); });
  if (shown == parts.end()) return nullptr;
  // With three pictures, the third is followed by the first again.
  return shown + 1 == parts.end() ? parts.front() : shown[1];
}

void TqAnubis::OnStart() {
  for (int i = 0; i < Count(anubisParts); ++i) SetUpPart(i);
  // The lock is shared by all pictures and stays set after a solved statue, so a new start opens
  // it.
  PartBehaviour::blocked = false;
  bgSound = AddEffectsSoundUseFirst(*this);
}

void TqAnubis::SetUpPart(int index) {
  std::vector<Ref<Object>>& pictures = anubisParts[index].parts;
  // Blanks go before the loop, so the first picture that is left is the one shown at the start.
  const bool hadBlanks =
      std::erase_if(pictures, [](const Ref<Object>& picture) { return !ComponentOf<SpriteRenderer>(picture); }) > 0;
  if (hadBlanks || pictures.empty()) LogError("TQ: {} lacks a picture in entry {}", Whereabouts(), index);
  for (const Ref<Object>& picture : pictures) {
    picture->Add<BoxCollider>();
    const Ref<PartBehaviour> behaviour = picture->Add<PartBehaviour>();
    behaviour->game = this;
    behaviour->part = index;
    picture->SetActive(picture == pictures.front());
  }
}

void TqAnubis::CheckFinished() {
  PartBehaviour::blocked = false;
  for (const Part& part : anubisParts) {
    if (!part.IsSolved()) continue;
    // A part that shows its final picture takes no more taps, while the other parts can still be
    // turned.
    if (const Ref<Collider> collider = part.finalPart->Get<Collider>()) collider->SetEnabled(false);
    part.onPartFinished.Invoke();
  }
  if (!std::ranges::all_of(anubisParts, &Part::IsSolved)) return;
  RunEvents(onFinishEvents);
  PartBehaviour::blocked = true;
}

void PartBehaviour::OnPointerDown() {
  if (*blocked || !game || !HasIndex(game->anubisParts, part)) return;
  blocked = true;
  Transition(&Owner(), game->anubisParts[part].Next());
}

void PartBehaviour::Transition(Ref<Object> oldObj, Ref<Object> newObj) {
  game->PlayClick();
  // A part of one picture has nothing to fade to, and must not vanish.
  if (oldObj == newObj) return game->CheckFinished();
  StartRoutine(FadeColorOut(ComponentOf<SpriteRenderer>(oldObj)));
  StartRoutine(FadeColorIn(ComponentOf<SpriteRenderer>(newObj)));
}

Routine PartBehaviour::FadeColorOut(Ref<SpriteRenderer> img) {
  if (!img) co_return;
  // Fades towards the picture's own colour at zero alpha, so its hue is kept.
  co_await Fade(img, 1, img->color.WithAlpha(0));
  // Must come before the check, because IsSolved goes by which picture is active.
  SetActiveIfSet(ObjectOf(img), false);
  if (game) game->CheckFinished();
}

}  // namespace game

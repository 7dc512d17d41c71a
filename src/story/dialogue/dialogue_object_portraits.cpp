// The speakers' portraits: where they come from, and how they grow and shrink.
#include "core/map/sprite_addressable.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "story/dialogue/dialogue_object.h"

namespace game {
namespace {

constexpr float kCrossFadeTime = 0.1f;
constexpr Vec3 kClosedBubble(0.1f);

bool TakesAtlas(const DialogueObject::Speaker& side) {
  return static_cast<bool>(side.speakerImage->Get<SpriteAddressable>());
}

/// Also when the load has failed, or there is nothing to load.
bool IsAtlasSettled(const DialogueObject::Speaker& side) { return !side.handle || side.handle.IsDone(); }

void Show(Image& image, std::shared_ptr<Sprite> sprite) {
  image.SetAlpha(sprite ? 1 : 0);
  image.sprite = std::move(sprite);
}

void Mirror(Object& object) { object.SetLocalScale(object.LocalScale() * Vec3(-1, 1, 1)); }

}  // namespace

void DialogueObject::SetupSpeakers(const Dialogue::Speaker& first, const Dialogue::Speaker* second) {
  twoSpeakers = second != nullptr;
  // Its wait begins before those of the first portraits, which wait for it: they are then in place in the frame in
  // which the set-up ends, before the first line, which may bring its own picture.
  StartRoutine(FinishSetup(first.animateOnStart, second && second->animateOnStart));
  if (second) {
    SetUp(speaker2, *second);
  } else {
    speaker2.speakerObject->SetActive(false);
  }
  SetUp(speaker1, first);
}

void DialogueObject::SetUp(Speaker& side, const Dialogue::Speaker& speaker) {
  if (speaker.flipImage) {
    Mirror(side.speakerImage->Owner());
    Mirror(side.inactiveImg->Owner());
  }
  side.startScale = side.speakerImage->Owner().LocalScale();
  if (const auto* character = SceneController::Instance()->GetCharacter(speaker.character)) {
    side.speakerNameTxt->SetText(character->characterName);
  }

  Show(*side.speakerFadeImage, nullptr);
  Show(*side.speakerImage, speaker.startSpeakerImage);
  if (speaker.startSpeakerImage || !TakesAtlas(side)) return;
  side.atlasReference = speaker.speakerAtlasAddress;
  side.imageFadeCoroutine = StartRoutine(SpeakerImageSwitch(&side, speaker.speakerImageName, true));
}

Routine DialogueObject::FinishSetup(bool animateFirst, bool animateSecond) {
  co_await Until([this] { return IsAtlasSettled(speaker1) && IsAtlasSettled(speaker2); });
  speaker1.poseCoroutine = StartRoutine(ImageFadeOut(&speaker1, !animateFirst));
  if (twoSpeakers) speaker2.poseCoroutine = StartRoutine(ImageFadeOut(&speaker2, !animateSecond));
  StartRoutine(FadeInSkipButton());
  setupDone = true;
}

// A side keeps the first atlas that it has loaded, so all portraits of one speaker come from one.
void DialogueObject::UpdatePortrait(Speaker& side, const Dialogue::DialogueSequence& line) {
  Image& portrait = *side.speakerImage;
  const std::shared_ptr<Sprite>& shown = portrait.sprite;
  if (line.speakerImage) {
    // A line's own picture only sets the portrait: a switch under way goes on.
    if (!shown || shown->Name() != line.speakerImage->Name()) portrait.sprite = line.speakerImage;
    return portrait.SetAlpha(1);
  }
  if (line.speakerImageName.empty() || !TakesAtlas(side) || (shown && shown->Name() == line.speakerImageName)) return;
  side.imageFadeCoroutine.Stop();
  Show(*side.speakerFadeImage, nullptr);
  if (!side.handle.Get()) side.atlasReference = line.speakerAtlasAddress;
  side.imageFadeCoroutine = StartRoutine(SpeakerImageSwitch(&side, line.speakerImageName, false));
}

void DialogueObject::LoadAtlas(Speaker& side) {
  if (!side.atlasReference.IsSet()) return;
  side.handle = LoadAsset<Atlas>(side.atlasReference.address, this, [](const std::shared_ptr<Atlas>& atlas) {
    if (!atlas) LogError("Dialogue Atlas Load Failed");
  });
}

// An image given no picture stays transparent: shown, it would be a plain box over the portrait.
Routine DialogueObject::SpeakerImageSwitch(Speaker* side, std::string spriteName, bool isInstant) {
  Image& portrait = *side->speakerImage;
  if (!side->handle.Get()) {
    portrait.SetAlpha(0);
    LoadAtlas(*side);
    // After a failed load the portrait stays transparent.
    co_await Until([this, side] { return side->handle.Get() && setupDone; });
  }
  const Atlas& atlas = *side->handle.Get();
  if (isInstant) {
    Show(portrait, atlas.Find(spriteName));
    co_return;
  }

  Image& outgoing = *side->speakerFadeImage;
  if (portrait.sprite) Show(outgoing, atlas.Find(portrait.sprite->Name()));
  portrait.SetAlpha(0);
  portrait.sprite = atlas.Find(spriteName);
  // A name that the atlas lacks leaves the old portrait on show until a later line replaces it.
  co_await Until([&portrait] { return portrait.sprite != nullptr; });
  portrait.SetAlpha(1);
  if (!outgoing.sprite) co_return;
  co_await Over(kCrossFadeTime, [&](float t) { outgoing.SetAlpha(1 - t); });
  Show(outgoing, nullptr);
}

Routine DialogueObject::ImageFadeIn(const Speaker* side) {
  side->speakerLineObject->SetLocalScale(kClosedBubble);
  const Vec3 bounce = Vec3(side->startScale.x < 0 ? -1 : 1, 1, 1) * bounceEffectScale;
  const Vec3 overshoot = side->startScale + bounce, speaking = side->startScale;
  co_await Scale(side, [overshoot] { return overshoot; }, Vec3(1 + bounceEffectScale), imageFadeDuration);
  co_await Scale(side, [speaking] { return speaking; }, Vec3(1), bounceEffectTime);
  lineObjectAnimDone = true;
}

// The listening pose may itself be animated, so the shrink follows it.
Routine DialogueObject::ImageFadeOut(const Speaker* side, bool isInstant) const {
  const Ref<Object> pose = &side->inactiveImg->Owner();
  const auto listening = [pose] { return pose->LocalScale(); };
  if (isInstant) {
    side->speakerImage->Owner().SetLocalScale(listening());
  } else {
    co_await Scale(side, listening, kClosedBubble, imageFadeDuration);
  }
  side->speakerLineObject->SetActive(false);
}

Routine DialogueObject::Scale(const Speaker* side, std::function<Vec3()> portraitScale, Vec3 bubbleScale,
                              float seconds) {
  Object& portrait = side->speakerImage->Owner();
  Object& bubble = *side->speakerLineObject;
  const Vec3 portraitStart = portrait.LocalScale(), bubbleStart = bubble.LocalScale();
  const auto step = [&](float t) {
    portrait.SetLocalScale(Lerp(portraitStart, portraitScale(), t));
    bubble.SetLocalScale(Lerp(bubbleStart, bubbleScale, t));
  };
  co_await Over(seconds, step, kCutscenePace);
}

void DialogueObject::LoadAddressableImage(const std::string& atlasReference, const std::string& imageName,
                                          SpriteAddressable& spriteAddressable, bool dontLoad) {
  spriteAddressable.atlasReference = atlasReference;
  spriteAddressable.atlasedSpriteName = imageName;
  if (dontLoad) return;
  if (!spriteAddressable.image) spriteAddressable.image = spriteAddressable.Get<Image>();
  spriteAddressable.image->SetEnabled(false);
  spriteAddressable.UnloadSprite(true, false);
  spriteAddressable.LoadSprite(true);
}

}  // namespace game

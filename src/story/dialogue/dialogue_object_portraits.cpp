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
  if (second) {
    SetUp(speaker2, *second);
  } else {
    speaker2.speakerObject->SetActive(false);
  }
  SetUp(speaker1, first);
  StartRoutine(FinishSetup(first.animateOnStart, second && second->animateOnStart));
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
  const std::shared_ptr<Sprite>& shown = side.speakerImage->sprite;
  const bool namesAnother =
      !line.speakerImageName.empty() && TakesAtlas(side) && !(shown && shown->Name() == line.speakerImageName);
  if (!line.speakerImage && !namesAnother) return;
  side.imageFadeCoroutine.Stop();
  Show(*side.speakerFadeImage, nullptr);
  if (line.speakerImage) return Show(*side.speakerImage, line.speakerImage);
  if (!side.handle.Get()) side.atlasReference = line.speakerAtlasAddress;
  side.imageFadeCoroutine = StartRoutine(SpeakerImageSwitch(&side, line.speakerImageName, false));
}

void DialogueObject::LoadAtlas(Speaker& side) {
  if (!side.atlasReference.IsSet()) return;
  side.handle = LoadAsset<Atlas>(side.atlasReference.address, this, [](const std::shared_ptr<Atlas>& atlas) {
    if (!atlas) LogError("Dialogue Atlas Load Failed");
  });
}

Routine DialogueObject::SpeakerImageSwitch(Speaker* side, std::string spriteName, bool isInstant) {
  if (!side->handle.Get()) {
    side->speakerImage->SetAlpha(0);
    LoadAtlas(*side);
    while (!IsAtlasSettled(*side)) co_await NextFrame();
  }
  const std::shared_ptr<Atlas> atlas = side->handle.Get();
  const std::shared_ptr<Sprite> old = side->speakerImage->sprite;
  Show(*side->speakerImage, atlas ? atlas->Find(spriteName) : nullptr);
  if (isInstant || !old) co_return;

  Image& outgoing = *side->speakerFadeImage;
  Show(outgoing, old);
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

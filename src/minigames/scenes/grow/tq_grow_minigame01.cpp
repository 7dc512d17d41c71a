#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "interaction/clips.h"
#include "minigames/framework/chores/motion.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/minigame.h"

namespace game {

/// A little play: a head is shaken out of a box and weeps twice; two flowers set below it grow; it smiles, and gives up
/// the key that it had in its mouth. The scene opens the last box.
class TqGrowMinigame01 : public Minigame {
 public:
  /// The box, the head and the flowers have clip players.
  Ref<Object> box, head, key, boxOpen;
  Ref<Collider> mouth;
  std::vector<Ref<Object>> flower;
  /// Which shake brings the head out, counting from 0.
  int shakeTime = 2;
  /// In the world.
  Vec3 flower1Pos{0}, flower2Pos{0};
  float flowerMovementTime = 1;
  /// One for each shake.
  std::vector<std::shared_ptr<AnimationClip>> shakeAnimation;
  std::shared_ptr<AnimationClip> smileAnimation, openMouth, headTurn;

  /// Plays that object's clip. A call while it plays does not count.
  void Cry(Ref<Object> g);
  void MoveFlower(Ref<Object> f);
  Routine OpenMouth();

 private:
  static constexpr int kCriesNeeded = 2;

  void OnStart() override;

  void ShakeBox();
  Routine Grow();
  Routine PlayOnHead(std::shared_ptr<AnimationClip> clip);

  bool isComplete = false;
  int shake = 0, cry = 0;
};

DESCRIBE(TqGrowMinigame01, Minigame,
         FIELDS(box, boxOpen, head, mouth, flower, key, shakeTime, flower1Pos, flower2Pos, flowerMovementTime,
                shakeAnimation, smileAnimation, openMouth, headTurn),
         ACTIONS(Cry, MoveFlower, OpenMouth));

void TqGrowMinigame01::OnStart() {
  isComplete = ComponentOf<ClipPlayer>(box) && ComponentOf<ClipPlayer>(head) && mouth && key && boxOpen &&
               Count(flower) >= 2 && flower[0] && flower[1];
  if (!isComplete) return LogError("TQ: {} lacks a part of its play", Whereabouts());
  AddPointerEntry(box, PointerEvent::Click, this, [this] { ShakeBox(); });
}

void TqGrowMinigame01::ShakeBox() {
  const auto boxAnimation = box->Get<ClipPlayer>();
  if (boxAnimation->IsPlaying() || shake > shakeTime) return;
  if (HasIndex(shakeAnimation, shake)) boxAnimation->PlayClip(shakeAnimation[shake]);
  if (shake++ == shakeTime) head->SetActive(true);
}

void TqGrowMinigame01::Cry(Ref<Object> g) {
  const auto tears = ComponentOf<ClipPlayer>(g);
  if (!isComplete || cry >= kCriesNeeded || !tears || tears->IsPlaying()) return;
  tears->Play();
  if (++cry == kCriesNeeded) StartRoutine(Grow());
}

void TqGrowMinigame01::MoveFlower(Ref<Object> f) {
  if (isComplete) StartRoutine(Glide(f, f == flower[0] ? flower1Pos : flower2Pos, flowerMovementTime));
}

Routine TqGrowMinigame01::Grow() {
  co_await Until([this] { return Near(flower[0]->Position(), flower1Pos) && Near(flower[1]->Position(), flower2Pos); });
  StartRoutine(PlayClipOf(flower[1]));
  co_await PlayClipOf(flower[0]);
  co_await PlayOnHead(smileAnimation);
  mouth->SetEnabled(true);
}

Routine TqGrowMinigame01::OpenMouth() {
  if (!isComplete) co_return;
  co_await PlayOnHead(openMouth);
  SetActiveIfSet(key, true);
  co_await Until([this] { return boxOpen->IsActive(); });
  co_await PlayOnHead(headTurn);
  SetFinished(true);
}

Routine TqGrowMinigame01::PlayOnHead(std::shared_ptr<AnimationClip> clip) {
  head->Get<ClipPlayer>()->SetClip(clip);
  co_await PlayClipOf(head);
}

}  // namespace game

/*
 * Handles one block of a game in which matching pairs are picked. A tap either takes back a
 * selected block or selects a new one, and CheckPair then retires a match at once, while its sound
 * and disappearance follow after a delay. The `check` flags of the blocks and the controller's
 * view of what is selected are the shared state. SelectField has to run before CheckPair, which
 * clears those flags for a match. Input and hints are blocked while a verdict is pending and
 * released at the end of DeselectFiled.
 */
#include "minigames/scenes/plates/minigame_block.h"

#include "core/edition/trackers.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "interaction/hints/hint_list.h"
#include "minigames/scenes/plates/minigame_block_controller.h"

namespace game {
namespace {

constexpr float kVerdictDelay = 0.5f, kSoundDelay = 0.1f;
/// The most that a right pair rises in a frame.
constexpr float kRise = 0.033f;

}  // namespace

DESCRIBE(Minigame_Block, Component, FIELDS(pair));

void Minigame_Block::OnStart() {
  game = Minigame_BlockController::Instance();
  if (!game || !pair) LogError("TQ: {} needs a controller and a partner", Whereabouts());
}

void Minigame_Block::OnPointerDown() {
  if (!game) return;
  if (check) return TakeBack();
  // Two blocks are already waiting for their verdict, so a third is not taken.
  if (game->NumberOfSelected() > 1) return;
  SelectField();
  CheckPair();
}

// False means that no clip has started, and the callers then switch child objects instead.
bool Minigame_Block::Play(const std::shared_ptr<AnimationClip>& clip) const {
  const auto anim = Get<ClipPlayer>();
  if (!anim || !anim->Enabled() || !clip) return false;
  anim->SetClip(clip);
  return anim->Play();
}

float Minigame_Block::CorrectClipLength() const {
  return game->correctPairFoundAnimationClip ? game->correctPairFoundAnimationClip->Length() : 0;
}

bool Minigame_Block::ClearHints() const {
  const auto hints = HintList::GetList();
  if (!hints) return false;
  for (const Ref<Object>& block : {Ref<Object>(&Owner()), ObjectOf(pair)}) {
    if (hints->InList(block)) hints->RemoveFromHint(block);
  }
  // True only if there is a hint list and the partner is active, so callers may use both without
  // testing them again.
  return pair && pair->Owner().IsActive();
}

void Minigame_Block::SelectField() {
  check = true;
  const bool isAnimated = Play(game->selectPairAnimationClip);
  BlockInput(isAnimated);
  if (isAnimated) {
    StartRoutine(AwaitSelectClip());
  } else {
    for (const Ref<Object>& child : Owner().Children()) SetActiveIfSet(child->Get<SpriteRenderer>(), true);
  }

  if (game->NumberOfSelected() == 2) {
    HintList::BlockHint(true);
    BlockInput(true);
    // The answer is taken now and passed along. For a match, CheckPair clears both flags right
    // after this, and asking again when the delay is over would give the wrong verdict.
    StartRoutine(DeselectFiled(kVerdictDelay, IsPartnerSelected()));
  } else if (ClearHints()) {
    // With a single block picked, the hint leads from it to its partner.
    HintList::GetList()->AddToHintObject(0, {.obj = &Owner(), .targeting = true, .targetName = pair->Name()});
  }
  if (game->selectPairAudioClip) game->bgSound->PlayAudio(game->selectPairAudioClip);
}

Routine Minigame_Block::AwaitSelectClip() {
  while (Get<ClipPlayer>()->IsPlaying()) co_await NextFrame();
  BlockInput(false);
}

void Minigame_Block::TakeBack() {
  if (ClearHints()) HintList::GetList()->AddToHint(&Owner());
  BlockInput(true);
  StartRoutine(DeselectFiled(0, IsPartnerSelected()));
}

Routine Minigame_Block::DeselectFiled(float delayTime, std::optional<bool> correct) {
  co_await Seconds(delayTime);
  const bool isRight = correct.value_or(IsPartnerSelected());
  if (const auto sound = isRight ? game->correctPairFoundAudioClip : game->wrongPairFoundAudioClip) {
    game->bgSound->PlayWithDelay(sound, kSoundDelay);
  }

  // The time before input is released. A right pair waits for the length of its clip, but a
  // deselect clip that plays on any block replaces that with its own length; with neither, it is
  // 0.
  float hold = isRight ? CorrectClipLength() : 0;
  // Whatever is selected when the verdict falls is cleared, also a block picked while a right pair was pending.
  for (const auto& block : game->Selected()) {
    block->check = false;
    if (block->Play(game->deselectPairAnimationClip)) {
      hold = game->deselectPairAnimationClip->Length();
    } else if (block->Owner().ChildCount() > 0) {
      block->Owner().Child(0)->SetActive(false);
    }
  }
  co_await Seconds(hold);
  HintList::BlockHint(false);
  BlockInput(false);
}

void Minigame_Block::CheckPair() {
  if (!IsPartnerSelected()) return;
  ClearHints();
  for (Minigame_Block* block : {this, pair.Get()}) {
    if (const auto tracker = ObjectTracker::Current())
      tracker->ChangeObjectState(block->Name(), true, ObjectTracker::Change::disable);
    block->check = false;
    // The pair leaves the game before it leaves the screen, so neither block can be tapped during
    // the delay in CorrectSelected.
    game->Retire(&block->Owner());
    SetColliderEnabled(&block->Owner(), false);
  }
  StartRoutine(CorrectSelected());
}

Routine Minigame_Block::CorrectSelected() {
  // The same 0.5 seconds that DeselectFiled waits after a second pick, so the pair goes as the
  // verdict falls.
  co_await Seconds(kVerdictDelay);
  // If only one of the two has a player, both are made transparent, so that the partners go in the
  // same way.
  const bool bothHavePlayers = Get<ClipPlayer>() && pair->Get<ClipPlayer>();
  Vanish(bothHavePlayers);
  pair->Vanish(bothHavePlayers);
  if (game->moveCorrectPairs) StartRoutine(MoveField());
  game->WinChecker();
}

void Minigame_Block::Vanish(bool bothHavePlayers) const {
  // A block whose player is on goes as the right-pair clip takes it; without such a clip it stays in sight.
  if (bothHavePlayers && Get<ClipPlayer>()->Enabled()) {
    Play(game->correctPairFoundAnimationClip);
    return;
  }
  const auto sprite = Get<SpriteRenderer>();
  if (!sprite) return LogError("TQ: {} has no picture", Whereabouts());
  sprite->SetAlpha(0);
  if (!bothHavePlayers || Owner().ChildCount() == 0) return;
  // The colour is copied after the alpha was set to 0, which makes the highlight vanish along with
  // the block.
  if (const auto highlight = Owner().Child(0)->Get<SpriteRenderer>()) highlight->color = sprite->color;
}

Routine Minigame_Block::MoveField() {
  co_await EndOfFrame();
  const auto rise = [this](float t) {
    // Move adds to the position, so the steps of all frames sum up; at a `t` of 0.5 a frame adds
    // 0.0165. One block's routine moves both, which keeps them level with each other.
    for (Minigame_Block* block : {this, pair.Get()}) block->Owner().Move({0, kRise * t, 0});
  };
  co_await Over(CorrectClipLength(), rise, {.endOfFrame = true, .inclusive = true});
}

}  // namespace game

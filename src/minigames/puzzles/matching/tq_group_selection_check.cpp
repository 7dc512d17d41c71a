#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "minigames/framework/chores/puzzle.h"
#include "minigames/framework/sprites/tq_sprite_fader.h"
#include "story/audio/audio_manager_mobile.h"

namespace game {

/// Pieces belong to hidden groups, and all of a group must be picked in a row. The scene wires taps to SelectPiece, and
/// counts the groups that are found. Pieces are told apart by name; a piece's first child is its highlight.
class TqGroupSelectionCheck : public Component {
 public:
  struct Group {
    int groupID = 0;
    std::vector<Ref<Object>> groupElements;
    int numberOfSelectedElements = 0;
  };

  /// Without a clip, highlights fade in and out, and a found group fades away.
  std::shared_ptr<AnimationClip> selectAnimation, correctSelectionAnimationClip, wrongSelectionAnimationClip;
  TqSound::Clip selectAudClip, correctAudClip, wrongAudClip;
  std::vector<Group> groups;
  std::vector<EventsToInvoke> findGroupEvents;

  void SelectPiece(const Ref<Object>& selection);
  void DeselectAll() const;

  /// The name of the last counted pick, and the group of the running row (-1 for none).
  std::string currentSelected;
  int currentSelectedGroupID = -1;

 private:
  static constexpr float kVerdictDelay = 0.5f;

  void Pick(const Ref<Object>& piece, Group& group);
  void Highlight(const Ref<Object>& piece) const;
  void TakeOff(const Ref<Object>& piece) const;
  Routine WrongSelection();
  Routine FinishGroup(int groupID);
  void EndRun();
};

DESCRIBE_RECORD(TqGroupSelectionCheck::Group, FIELDS(groupID, groupElements));
DESCRIBE(TqGroupSelectionCheck, Component,
         FIELDS(selectAnimation, correctSelectionAnimationClip, wrongSelectionAnimationClip, selectAudClip,
                correctAudClip, wrongAudClip, groups, findGroupEvents),
         ACTIONS(SelectPiece, DeselectAll));

namespace {

void Sound(const TqSound::Clip& clip) {
  if (const Ref<AudioManagerMobile> audio = AudioManagerMobile::Instance())
    audio->PlaySound(AudioSourceType::SFX, clip, false);
}

void PlayOn(const Ref<Object>& piece, const std::shared_ptr<AnimationClip>& clip) {
  if (const Ref<ClipPlayer> player = ComponentOf<ClipPlayer>(piece)) {
    player->SetClip(clip);
    player->Play();
  } else if (const Ref<Animator> animator = ComponentOf<Animator>(piece)) {
    animator->Play(clip->Name());
  }
}

}  // namespace

void TqGroupSelectionCheck::SelectPiece(const Ref<Object>& selection) {
  if (!selection) return;
  for (Group& group : groups) {
    const auto isIt = [&](const Ref<Object>& member) { return member && member->Name() == selection->Name(); };
    if (std::ranges::any_of(group.groupElements, isIt)) Pick(selection, group);
  }
}

// Taps stay open while a verdict waits. Every pick of the running group but the last counted one counts, so a piece
// picked again after another one counts once more.
void TqGroupSelectionCheck::Pick(const Ref<Object>& piece, Group& group) {
  const std::string& name = piece->Name();
  if (currentSelected.empty() && currentSelectedGroupID == -1) {
    if (name.empty()) return;
    Sound(selectAudClip);
    currentSelected = name;
    currentSelectedGroupID = group.groupID;
    ++group.numberOfSelectedElements;
    Highlight(piece);
    return;
  }
  if (name == currentSelected) return;

  if (group.groupID != currentSelectedGroupID) {
    Sound(wrongAudClip);
    Highlight(piece);
    StartRoutine(WrongSelection());
    return;
  }
  Sound(selectAudClip);
  currentSelected = name;
  Highlight(piece);
  const int size = Count(group.groupElements);
  if (group.numberOfSelectedElements < size && ++group.numberOfSelectedElements == size) {
    Sound(correctAudClip);
    StartRoutine(FinishGroup(group.groupID));
  }
}

void TqGroupSelectionCheck::Highlight(const Ref<Object>& piece) const {
  if (selectAnimation) return PlayOn(piece, selectAnimation);
  if (const Ref<TqSpriteFader> highlight = TqSpriteFader::OnFirstChildOf(piece)) highlight->FadeIn(true);
}

Routine TqGroupSelectionCheck::WrongSelection() {
  co_await Seconds(kVerdictDelay);
  for (Group& group : groups) {
    for (const Ref<Object>& member : group.groupElements) {
      if (wrongSelectionAnimationClip) {
        PlayOn(member, wrongSelectionAnimationClip);
      } else if (const Ref<TqSpriteFader> highlight = TqSpriteFader::OnFirstChildOf(member)) {
        highlight->FadeOut(true);
      }
    }
    group.numberOfSelectedElements = 0;
  }
  EndRun();
}

// The group is the one completed, not the running one when the wait ends: a wrong pick's verdict, due first, may
// have ended the run meanwhile, and the found group must still leave the board.
Routine TqGroupSelectionCheck::FinishGroup(int groupID) {
  LogInfo("Finish Group");
  co_await Seconds(kVerdictDelay);
  for (const Group& group : groups) {
    if (group.groupID != groupID) continue;
    for (const Ref<Object>& member : group.groupElements) TakeOff(member);
  }
  EndRun();
  RunEventsOn(*this, findGroupEvents);
}

void TqGroupSelectionCheck::TakeOff(const Ref<Object>& piece) const {
  if (correctSelectionAnimationClip) return PlayOn(piece, correctSelectionAnimationClip);
  if (const Ref<Collider> collider = ComponentOf<Collider>(piece)) collider->SetEnabled(false);
  if (const Ref<TqSpriteFader> fader = ComponentOf<TqSpriteFader>(piece)) fader->FadeOut(true);
}

void TqGroupSelectionCheck::EndRun() {
  currentSelected.clear();
  currentSelectedGroupID = -1;
}

void TqGroupSelectionCheck::DeselectAll() const {
  for (const Group& group : groups) {
    for (const Ref<Object>& member : group.groupElements) {
      if (const Ref<TqSpriteFader> highlight = TqSpriteFader::OnFirstChildOf(member)) highlight->FadeOut(false);
    }
  }
}

}  // namespace game

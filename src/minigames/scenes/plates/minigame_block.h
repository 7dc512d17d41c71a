#pragma once

#include "core/game.h"

namespace game {

class Minigame_BlockController;

/// One block of the pairs on plates. Without a clip player, its children's sprites mark it as selected.
class Minigame_Block : public Component {
 public:
  /// They name each other.
  Ref<Minigame_Block> pair;
  /// It is selected.
  bool check = false;

  /// Sounds the verdict and clears the selection. Unless told the verdict, it is right when the partner is selected by
  /// then.
  Routine DeselectFiled(float delayTime, std::optional<bool> correct = {});

 private:
  void OnStart() override;
  void OnPointerDown() override;

  bool IsPartnerSelected() const { return pair && pair->check; }
  /// False when there is no such clip, or no enabled player for it.
  bool Play(const std::shared_ptr<AnimationClip>& clip) const;
  float CorrectClipLength() const;

  void SelectField();
  Routine AwaitSelectClip();
  void TakeBack();
  void CheckPair();
  Routine CorrectSelected();
  void Vanish(bool bothHavePlayers) const;
  Routine MoveField();

  /// Takes both out of the hint list, and says whether the partner is there to be pointed at.
  bool ClearHints() const;

  Ref<Minigame_BlockController> game;
};

}  // namespace game

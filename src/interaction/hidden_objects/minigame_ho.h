#pragma once

#include "minigames/framework/minigame.h"

namespace game {

/// A hidden-object scene of the mobile edition. It lists its objects in the bar; the last find wins.
class MinigameHo : public Minigame {
 public:
  static constexpr float maxScale = 1.3f, minScale = 0.001f;
  /// A found object grows to the first and shrinks to the second.
  static constexpr Vec3 scaleMax{maxScale}, scaleMin{minScale};

  /// In the order of the bar.
  std::vector<Ref<Object>> hoItems;
  /// Shown where something is found.
  Ref<Object> particleEffect;

  /// The one on the current minigame's object, or none.
  static Ref<MinigameHo> Current() { return ComponentOf<MinigameHo>(ObjectOf(CurrentMinigame())); }

  /// How many of the objects still exist.
  int HoItemsNumber() const;

 protected:
  void OnStart() override {
    Minigame::OnStart();
    StartRoutine(FillBar());
  }

 private:
  Routine FillBar();
};

}  // namespace game

#pragma once

#include "core/game.h"

namespace game {

/// Two pieces that belong together vanish when they are tapped one after the other. The scene binds each piece's tap to
/// Clicked, and decides when the game is over.
class MinigamePairs : public Component {
 public:
  /// Partners stand at the same position.
  std::vector<Ref<Object>> first, second;

  // Scenes may set these; nothing reads them.
  std::vector<Ref<Image>> coinImgs;
  Ref<Image> coinBackImg;

  void Clicked(Ref<Object> piece);

 private:
  void OnCreate() override { counter = 0; }
  bool AreListedTogether(const Ref<Object>& inFirst, const Ref<Object>& inSecond) const;

  static inline PerRun<int> counter;
  Ref<Object> firstPart;
};

}  // namespace game

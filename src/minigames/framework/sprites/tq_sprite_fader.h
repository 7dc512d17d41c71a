#pragma once

#include "core/game.h"

namespace game {

/// Fades its object's sprite, and those below it. Each call abandons the fade before.
class TqSpriteFader : public Component {
 public:
  bool fadeChildren = true;
  /// An inactive object's own sprite jumps to the end instead of being left alone.
  bool fadeWhenInactive = false;
  float fadeInDuration = 0, fadeInAlpha = 1;
  float fadeOutDuration = 0, fadeOutAlpha = 0;

  /// Where a puzzle's piece keeps its highlight. None when it has none.
  static Ref<TqSpriteFader> OnFirstChildOf(const Ref<Object>& piece) {
    return piece && piece->ChildCount() > 0 ? piece->Child(0)->Get<TqSpriteFader>() : nullptr;
  }

  /// With `fadeChildren` every sprite starts from its present alpha, whatever is asked.
  void FadeIn(bool startFromCurrentAlpha);
  void FadeOut(bool startFromCurrentAlpha);
  /// Lowering the alpha takes `fadeInDuration`, and raising it `fadeOutDuration`; scenes are tuned to that.
  void SetSpriteAlpha(float val);

 private:
  struct Child {
    Ref<SpriteRenderer> spriteRenderer;
    float startAlpha;
  };

  void Fade(std::optional<float> from, float to, float seconds, float inactiveAlpha);
};

}  // namespace game

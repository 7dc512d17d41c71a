#pragma once

#include "engine/widgets/widget.h"

namespace engine {

/// What a widget shows. An object has at most one.
class Graphic : public Component {
 public:
  Color color;
  /// Whether it stops the pointer. Unless set: only on a control or beside an event trigger.
  std::optional<bool> hit;

  Widget& GetWidget() const { return Widget::Of(Owner()); }
  void SetColor(Color newColor) { color = newColor; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  void SetHit(bool stopsPointer) { hit = stopsPointer; }

  /// Fades in real time, apart from its colour: the two alphas multiply.
  void CrossFadeAlpha(float alpha, float realSeconds);
  float FadeAlpha() const;

  /// `shade` multiplies its colours.
  virtual void Draw(DrawList& list, const Rect& rect, Color shade) const = 0;
  /// The size that it would like in a widget of that width; zero when it does not mind.
  virtual Vec2 NaturalSize(float /*width*/) const { return {}; }

 protected:
  /// Without a widget of its own, it fills its parent's.
  void OnCreate() override;

 private:
  float fadeFrom = 1, fadeTo = 1, fadeSeconds = 0;
  double fadeBegan = 0;
};

}  // namespace engine

#pragma once

#include "core/game.h"
#include "engine/widgets/scroll_view.h"

namespace game {

/// Lets the slider beside it drive a scroll view, for as long as there is anything to scroll.
class ScrollViewSlider : public Component {
 public:
  enum class SliderType { Vertical, Horizontal };

  SliderType sliderType = SliderType::Vertical;
  Ref<ScrollView> scrollRect;
  Ref<Scrollbar> scrollBar;

 private:
  void OnLateUpdate() override;
};

/// A scroll view whose vertical handle keeps its own size, however long the list.
class RectScroll : public ScrollView {
 public:
  void Rebuild() override;
};

}  // namespace game

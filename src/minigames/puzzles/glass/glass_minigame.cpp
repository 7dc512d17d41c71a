#include "engine/render/line_renderer.h"
#include "minigames/framework/minigame.h"

namespace game {

/// A pane with letters and holes. The line through two letters must leave as many holes of each size on one side as on
/// the other. It is never the current minigame, so its scene needs a plain one too, which its finish events end.
class GlassMinigame : public Minigame {
 public:
  std::vector<Ref<Object>> smallHoles, bigHoles;
  /// Their parent, which is hidden by the win.
  Ref<Object> letters;

  /// Every second tap completes a pair.
  void Tap(Ref<Object> letter);
  /// Shows the line between them for a moment, during which taps are ignored.
  void CheckPair(Ref<Object> item, Ref<Object> previousItem);
  void CheckIfFinished(Ref<Object> letter1, Ref<Object> letter2);

 private:
  static constexpr float kLineTime = 0.8f, kLineWidth = 0.1f;

  /// It never becomes the current minigame.
  void OnCreate() override {
    locked = false;
    counter = 0;
  }

  // Shared by every pane: taps are counted, and a line anywhere holds them all off.
  static inline PerRun<bool> locked;
  static inline PerRun<Ref<Object>> previousItemClicked;
  static inline PerRun<int> counter;
};

/// A letter on the pane of the object "GlassMinigame".
class Letter : public Component {
 private:
  void OnCreate() override {
    game = ComponentOf<GlassMinigame>(FindObject("GlassMinigame"));
    if (!game) LogError("TQ: {} finds no GlassMinigame", Whereabouts());
  }

  void OnPointerDown() override {
    if (game) game->Tap(&Owner());
  }

  Ref<GlassMinigame> game;
};

DESCRIBE(GlassMinigame, Minigame, FIELDS(smallHoles, bigHoles, letters));
DESCRIBE(Letter, Component);

void GlassMinigame::Tap(Ref<Object> letter) {
  if (*locked) return;
  if (++*counter % 2 == 1) {
    previousItemClicked = letter;
    return;
  }
  const Ref<Object> first = *previousItemClicked;
  if (first == letter) return;
  CheckPair(letter, first);
  CheckIfFinished(letter, first);
}

void GlassMinigame::CheckPair(Ref<Object> item, Ref<Object> previousItem) {
  const Ref<Object> drawn = Object::Create("Line");
  drawn->SetPosition(item->Position());
  const Ref<LineRenderer> line = drawn->Add<LineRenderer>();
  line->points = {item->Position(), previousItem->Position()};
  line->inWorldSpace = true;
  line->width = kLineWidth;
  line->color = {1, 0, 0, 1};
  locked = true;
  After(kLineTime, [drawn] {
    Destroy(drawn);
    locked = false;
  });
}

void GlassMinigame::CheckIfFinished(Ref<Object> letter1, Ref<Object> letter2) {
  const Vec2 start = letter1->Position(), along = Vec2(letter2->Position()) - start;
  const auto isSplitEvenly = [&](const std::vector<Ref<Object>>& holes) {
    const auto isOnRight = [&](const Ref<Object>& hole) { return Cross(Vec2(hole->Position()) - start, along) > 0; };
    return 2 * std::ranges::count_if(holes, isOnRight) == std::ssize(holes);
  };
  if (!isSplitEvenly(smallHoles) || !isSplitEvenly(bigHoles)) return;
  SetActiveIfSet(letters, false);
  SetFinished(true);
}

}  // namespace game

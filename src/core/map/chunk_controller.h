#pragma once

#include "core/map/sprite_addressable.h"

namespace game {

/// A piece of the map, as large as its sprite renderer, and the streamed sprites that reach into it.
class ChunkController : public Component {
 public:
  enum class State { Shown, Hidden };

  struct SpriteState {
    Ref<SpriteAddressable> spriteAddressable;
    /// The component was enabled when it was listed.
    bool state = true;
    /// The next Hide spares it.
    bool safe = false;
  };

  std::vector<SpriteState> sprites;
  /// When set, `sprites` is filled from the objects below it as the scene opens.
  Ref<Object> objectParent;
  State state = State::Hidden;

  /// Lists the sprites at or below `parent` that overlap the chunk, seen square on to it.
  void AddVisibleObjects(Ref<Object> parent);
  /// For scenes that stream by hand; the camera does without these.
  void Show();
  void Hide();

 private:
  void OnCreate() override;

  bool Overlaps(SpriteAddressable& sprite) const;
};

/// Keeps its object's streamed sprite out of the chunks: it is loaded once and stays.
class TqSkipChunk : public Component {
 private:
  void OnStart() override;
};

}  // namespace game

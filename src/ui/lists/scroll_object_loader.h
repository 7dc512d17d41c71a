#pragma once

#include "core/game.h"

namespace engine {
class Widget;
}

namespace game {

class RectOverlapCheck;
class ScrollObjectPool;

/// A row of a long list. It borrows an entry from the list's pool while it is on the screen.
class ScrollObjectLoader : public Component {
 public:
  /// The child in which the entry is placed.
  Ref<Object> loadLocation;

  /// It counts as holding an entry, even if the pool had none to lend.
  bool isLoaded = false;
  Ref<ScrollObjectPool> pool;
  Ref<Object> loadedObject;
  Ref<RectOverlapCheck> overlapChecker;

  virtual void LoadObject();
  virtual void UnloadObject();
  /// Borrows or gives back now, without waiting for the list to move.
  void CheckVisibility() const;

 protected:
  /// From now on it borrows and gives back as `list` scrolls.
  void JoinList(Ref<ScrollObjectPool> entries, Ref<ScrollView> list, Ref<Camera> camera);
};

/// Tells a row when it comes onto the screen and when it has left it.
class RectOverlapCheck : public Component {
 public:
  /// The row, and the list's viewport.
  Ref<Widget> firstOverlapObject, secondOverlapObject;
  Ref<ScrollView> scrollRect;
  Ref<ScrollObjectLoader> loader;
  Ref<Camera> cameraInstance;

  void Setup();
  void CheckVisibility() const;

  /// How many of its corners are on the screen, clipped or not.
  static int CountCornersVisibleFrom(const Widget& rectTransform, const Camera& camera);
  static bool IsVisibleFrom(const Widget& rectTransform, const Camera& camera) {
    return CountCornersVisibleFrom(rectTransform, camera) > 0;
  }
  static bool IsFullyVisibleFrom(const Widget& rectTransform, const Camera& camera) {
    return CountCornersVisibleFrom(rectTransform, camera) == 4;
  }
};

}  // namespace game

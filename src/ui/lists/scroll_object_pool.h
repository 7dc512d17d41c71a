#pragma once

#include "core/game.h"
#include "engine/content/loads.h"

namespace game {

/// The few entries that the rows of a long list take turns with. Free ones wait as its children, so its object belongs
/// out of sight.
class ScrollObjectPool : public Component {
 public:
  struct ObjectLoadInfo {
    Ref<Object> templateObject;
    /// Loaded in the background when there is no `templateObject`.
    TemplateAddress templateReference;
  };

  int poolSize = 0;
  ObjectLoadInfo objectToLoad;

  /// Destroys every entry, lent or not, and makes new ones.
  void LoadObjects();
  /// The entry that has been free the longest; none when all are lent.
  Ref<Object> GetPoolObject();
  /// Ignores what it has not lent.
  void ReturnPoolObject(Ref<Object> go);

 private:
  void Fill(Ref<Object> original);

  std::vector<Ref<Object>> pooledObjects;
  std::deque<Ref<Object>> objectsInPool;
};

}  // namespace game

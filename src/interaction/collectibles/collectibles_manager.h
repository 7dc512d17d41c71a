#pragma once

#include "core/game.h"

namespace game {

/// The desktop edition's counters of collectibles. Each child is named after a kind and reads like "Wands 2/5".
class CollectiblesManager : public Component, public Single<CollectiblesManager> {
 public:
  /// As a count: one more has just been found, and the counter shows itself.
  static constexpr int kOneMore = -1;

  void SetCollectiblesCount(const std::string& name, int count);
  /// Of the last counter of that name; 0 when there is none.
  int GetCollectiblesCount(const std::string& name) const;
  void ResetCollectiblesCount(const std::string& name);
  /// Into the desktop profile in memory, if that has a file.
  void SaveCollectiblesCount() const;

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }

  enum class Which { first, last };

  Ref<Text> CounterNamed(const std::string& name, Which which) const;
};

}  // namespace game

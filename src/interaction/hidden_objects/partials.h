#pragma once

#include "interaction/items/item.h"

namespace game {

/// A whole that is found in pieces. What has been counted lasts across scenes.
class Partial : public Asset {
 public:
  std::string partialName;
  std::vector<std::shared_ptr<Item>> parts;
  int count = 0, totalCount = 0;

  /// It has its entry in the bar, and this is it.
  bool added = false;
  Ref<Object> slot;
};

/// The scene's register of things that are found in pieces. Every `item` is a definition.
class Partials : public Component, public Single<Partials> {
 public:
  /// The arguments of SetSlot, for an event list.
  struct PieceSlot {
    std::shared_ptr<Item> item;
    Ref<Object> slot;
  };

  std::vector<std::shared_ptr<Partial>> partials;

  void UpdateCount(const std::shared_ptr<Item>& item);
  void ResetCount(const std::shared_ptr<Item>& item);
  /// No piece of anything has been found.
  void ResetAll();
  void ResetAdded();

  /// Counts the first piece of a whole and reads "1/4"; for later pieces it is empty.
  std::string Count(const std::shared_ptr<Item>& item);
  /// Reads like "Vase 2/4". The piece is counted, unless this call is the one that sets up the whole's entry.
  std::string Text(const std::shared_ptr<Item>& item, bool update, Ref<Object> slot);

  /// The whole's entry. A whole without one takes the item's, and the answer is none.
  Ref<Object> GetSlot(const std::shared_ptr<Item>& item);
  /// Only for wholes without an entry.
  void SetSlot(const std::shared_ptr<Item>& item, Ref<Object> slot);

  bool Added(const std::shared_ptr<Item>& item) const;
  int GetCount(const std::shared_ptr<Item>& item) const;
  bool Finished(const std::shared_ptr<Item>& item) const;

 private:
  void OnCreate() override { ClaimInstance(SecondCopy::DestroyObject); }
  void OnDestroy() override { ResetAdded(); }

  std::vector<Partial*> WholesOf(const std::shared_ptr<Item>& item) const;
};

}  // namespace game

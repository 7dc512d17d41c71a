#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace engine {

/// The entities that a facility serves each frame, in the order in which they joined. They may join, leave or be
/// destroyed while the roster is being walked.
template <class T>
class Roster {
 public:
  void Add(T* member) {
    if (members.size() == members.capacity()) Tidy();
    members.emplace_back(member);
  }

  void Remove(const T* member) {
    for (Ref<T>& listed : members) {
      if (listed.Get() == member) listed = nullptr;
    }
  }

  /// Those who join meanwhile wait for the next walk.
  template <class Visit>
  void ForEach(Visit&& visit) {
    const Walk walk(*this);
    for (size_t i = 0, count = members.size(); i < count; ++i) {
      if (T* member = members[i].Get()) {
        visit(*member);
      } else {
        hasGaps = true;
      }
    }
  }

  /// Walks the roster and drops those for whom `visit` answers false.
  template <class Visit>
  void KeepIf(Visit&& visit) {
    const Walk walk(*this);
    for (size_t i = 0, count = members.size(); i < count; ++i) {
      T* member = members[i].Get();
      if (member && visit(*member)) continue;
      members[i] = nullptr;
      hasGaps = true;
    }
  }

  bool IsEmpty() const {
    for (const Ref<T>& member : members) {
      if (member) return false;
    }
    return true;
  }

 private:
  struct Walk {
    explicit Walk(Roster& roster) : roster(roster) { ++roster.walks; }
    ~Walk() {
      --roster.walks;
      if (roster.hasGaps) roster.Tidy();
    }
    Roster& roster;
  };

  void Tidy() {
    if (walks > 0) return;
    std::erase_if(members, [](const Ref<T>& member) { return !member; });
    hasGaps = false;
  }

  std::vector<Ref<T>> members;
  int walks = 0;
  bool hasGaps = false;
};

}  // namespace engine

#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace engine {

/// Where a member stands in one roster. A member that leaves a roster keeps one for it, so that leaving takes no
/// search however long the roster is.
class RosterPlace {
 public:
  RosterPlace() = default;
  RosterPlace(const RosterPlace&) = delete;
  RosterPlace& operator=(const RosterPlace&) = delete;

 private:
  template <class T>
  friend class Roster;

  static constexpr size_t kNowhere = ~size_t{0};
  size_t index = kNowhere;
};

/// The entities that a facility serves each frame, in the order in which they joined. They may join, leave or be
/// destroyed while the roster is being walked. Joining and leaving cost the same however many members there are.
template <class T>
class Roster {
 public:
  /// Without a place the member can leave only by being destroyed, or when a walk drops it.
  void Add(T* member, RosterPlace* place = nullptr) {
    if (members.size() == members.capacity() && 2 * gaps >= members.size()) Tidy();
    if (place) place->index = members.size();
    members.push_back({member, place});
  }

  /// Does nothing for one who is not a member.
  void Remove(const T* member, RosterPlace& place) {
    if (place.index >= members.size()) return;
    Entry& entry = members[place.index];
    place.index = RosterPlace::kNowhere;
    if (entry.member.Get() != member) return;
    entry = {};
    Vacate();
  }

  /// Those who join meanwhile wait for the next walk. In a long roster each member's slot is asked for a few members
  /// ahead.
  template <class Visit>
  void ForEach(Visit&& visit) {
    const Walk walk(*this);
    const size_t count = members.size();
    const size_t asking = count > kFarReaching ? count - 2 * kAhead : 0;
    for (size_t i = 0; i < count; ++i) {
      if (i < asking) members[i + 2 * kAhead].member.PrefetchSlot();
      if (T* member = Live(members[i])) visit(*member);
    }
  }

  /// Walks the roster until `visit` answers false, and answers whether it came to the end. A walk that reads more of a
  /// member than the member itself, when `asking` and the roster is long, has the first `memberLines` cache lines of
  /// each member asked for a few places ahead and hands `askAhead` the member half as far ahead, so that it can ask for
  /// what it will read of it. Those who join meanwhile wait for the next walk.
  template <class Visit, class AskAhead>
  [[gnu::always_inline]] bool ForEachUntil(Visit&& visit, bool asking, AskAhead&& askAhead, int memberLines = 2) {
    const Walk walk(*this);
    const size_t count = members.size();
    // Written once for both loops, and inlined in each.
    const auto step = [&](size_t i) __attribute__((always_inline)) {
      T* member = Live(members[i]);
      return !member || visit(*member);
    };
    // Up to the last few, which have been asked for already; the walk's own checks of its end stay out of the way.
    const size_t askingUpTo = asking && count > kFarReaching ? count - 2 * kAhead : 0;
    size_t i = 0;
    for (; i < askingUpTo; ++i) {
      members[i + 2 * kAhead].member.PrefetchEntityLines(memberLines);
      if (const T* near = members[i + kAhead].member.Get()) askAhead(*near);
      if (!step(i)) return false;
    }
    for (; i < count; ++i) {
      if (!step(i)) return false;
    }
    return true;
  }

  /// The members and the gaps that they left, as long as a walk is.
  size_t Extent() const { return members.size(); }

  /// Walks the roster and drops those for whom `visit` answers false. In a long roster each member, and the object of
  /// a component, is asked of the processor's memory a few members ahead, so that it is walked as fast as a short one.
  template <class Visit>
  [[gnu::always_inline]] void KeepIf(Visit&& visit) {
    const Walk walk(*this);
    const size_t count = members.size();
    // Up to the last few, which have been asked for already.
    const size_t asking = count > kFarReaching ? count - kFurthest : 0;
    const auto step = [&](size_t i) __attribute__((always_inline)) {
      T* member = Live(members[i]);
      if (!member || visit(*member)) return;
      Entry& entry = members[i];
      if (entry.place) entry.place->index = RosterPlace::kNowhere;
      entry = {};
      Vacate();
    };
    // Two loops, so that the walk does not ask at each member whether it is still asking.
    size_t i = 0;
    for (; i < asking; ++i) {
      PrefetchAhead(i);
      step(i);
    }
    for (; i < count; ++i) step(i);
  }

  bool IsEmpty() const {
    for (const Entry& entry : members) {
      if (entry.member) return false;
    }
    return true;
  }

 private:
  struct Entry {
    Ref<T> member;
    /// Null for a member that cannot leave by itself.
    RosterPlace* place = nullptr;
  };

  struct Walk {
    explicit Walk(Roster& roster) : roster(roster) { ++roster.walks; }
    ~Walk() {
      --roster.walks;
      if (2 * roster.gaps >= roster.members.size()) roster.Tidy();
    }
    Roster& roster;
  };

  /// How many members ahead of the walk a component's object is asked for; the member itself twice as far, and its
  /// slot three times, so that each is asked for once what leads to it has come.
  static constexpr size_t kAhead = 4;
  /// What a shorter walk reads stays in the cache beside the core from frame to frame, where asking costs more
  /// than it saves.
  static constexpr size_t kFarReaching = Object::kFarReaching;

  static constexpr size_t kFurthest = 3 * kAhead;

  /// There must be more than `kFurthest` members after the `i`th. A member is asked for in two lines: a component's
  /// flags, which every walk reads, cross into the second wherever it begins past the middle of the first.
  void PrefetchAhead(size_t i) const {
    members[i + 3 * kAhead].member.PrefetchSlot();
    members[i + 2 * kAhead].member.PrefetchEntityLines(2);
    if constexpr (std::derived_from<T, Entity> && requires(const T& member) { member.Owner().Prefetch(); }) {
      if (const T* member = members[i + kAhead].member.Get()) member->Owner().Prefetch();
    }
  }

  /// The member, or null for a gap. A member destroyed without leaving still holds its id, and its gap is counted
  /// when it is first met.
  T* Live(Entry& entry) {
    T* member = entry.member.Get();
    if (!member && entry.member.Id() != 0) {
      entry = {};
      Vacate();
    }
    return member;
  }

  void Vacate() {
    ++gaps;
    if (walks == 0 && 2 * gaps >= members.size()) Tidy();
  }

  /// Closes the gaps once they are as many as the members, so that each costs the same however long the roster is.
  void Tidy() {
    if (walks > 0 || gaps == 0) return;
    size_t kept = 0;
    for (Entry& entry : members) {
      if (!entry.member) continue;
      if (entry.place) entry.place->index = kept;
      members[kept++] = entry;
    }
    members.resize(kept);
    gaps = 0;
  }

  std::vector<Entry> members;
  int walks = 0;
  /// At least as many as there are gaps; some of the destroyed are found only by a walk.
  size_t gaps = 0;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

class Object;

/// Objects in order: the children of an object, or the roots of a scene. Each member knows where it stands, so that
/// joining at the end and leaving cost the same however many siblings there are. A member that leaves from the middle
/// leaves a gap, closed when an index is next asked for.
class ObjectList {
 public:
  /// Meets the members in order, passing over gaps.
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Object*;
    using difference_type = std::ptrdiff_t;
    using pointer = Object* const*;
    using reference = Object*;

    Iterator() = default;
    Iterator(Object* const* at, Object* const* end) : at(at), end(end) { Skip(); }
    Object* operator*() const { return *at; }
    Iterator& operator++() {
      ++at;
      Skip();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return at == other.at; }

   private:
    void Skip() {
      while (at != end && !*at) ++at;
    }

    Object* const* at = nullptr;
    Object* const* end = nullptr;
  };

  ObjectList() = default;
  ObjectList(const ObjectList&) = delete;
  ObjectList& operator=(const ObjectList&) = delete;

  Iterator begin() const { return {members.data() + first, members.data() + members.size()}; }
  Iterator end() const { return {members.data() + members.size(), members.data() + members.size()}; }
  int Count() const { return count; }
  bool IsEmpty() const { return count == 0; }

  /// Throws past the end, as `at` does.
  Object* At(int index) const;
  /// The member's index, or -1 when it is not one.
  int IndexOf(const Object& member) const;
  void Append(Object& member);
  /// Does nothing for one who is not a member.
  void Remove(const Object& member);
  /// Moves a member to `index`, or to the end when that is out of range.
  void Move(const Object& member, int index);
  /// Forgets all members without touching them.
  void Clear();

 private:
  bool Holds(const Object& member) const;
  /// Closes the gaps, so that an index is a place again.
  void Close() const;

  int count = 0;
  mutable std::vector<Object*> members;
  /// Before it are only gaps: members that left from the front.
  mutable size_t first = 0;
  /// The lowest place of a gap between members, or none.
  mutable size_t firstGap = kNoGap;

  static constexpr size_t kNoGap = ~size_t{0};
};

}  // namespace engine

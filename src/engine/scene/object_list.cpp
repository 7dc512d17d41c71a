#include "engine/scene/object_list.h"

#include <stdexcept>
#include <string>

#include "engine/scene/object.h"

namespace engine {

Object* ObjectList::At(int index) const {
  if (index < 0 || index >= count) {
    throw std::out_of_range("there is no object " + std::to_string(index) + " of " + std::to_string(count));
  }
  const size_t place = first + static_cast<size_t>(index);
  if (place < firstGap) return members[place];
  Close();
  return members[static_cast<size_t>(index)];
}

int ObjectList::IndexOf(const Object& member) const {
  if (!Holds(member)) return -1;
  if (member.place >= firstGap) Close();
  return static_cast<int>(member.place - first);
}

void ObjectList::Append(Object& member) {
  // The room of those who have left is taken back once they are as many as those who stay.
  if (members.size() == members.capacity() && 2 * (members.size() - static_cast<size_t>(count)) >= members.size()) {
    Close();
  }
  member.place = members.size();
  members.push_back(&member);
  ++count;
}

void ObjectList::Remove(const Object& member) {
  if (!Holds(member)) return;
  const size_t place = member.place;
  members[place]->place = Object::kNowhere;
  members[place] = nullptr;
  if (--count == 0) return Clear();
  if (place == first) {
    while (!members[first]) ++first;
    // The gaps passed over are at the front now; one further on may still be there.
    if (firstGap < first) firstGap = first;
  } else if (place == members.size() - 1) {
    while (!members.back()) members.pop_back();
    if (firstGap >= members.size()) firstGap = kNoGap;
  } else {
    firstGap = std::min(firstGap, place);
  }
}

void ObjectList::Move(const Object& member, int index) {
  if (!Holds(member)) return;
  Close();
  const auto from = static_cast<ptrdiff_t>(member.place);
  Object* moving = members[member.place];
  members.erase(members.begin() + from);
  const ptrdiff_t to = index >= 0 && index < static_cast<int>(members.size()) ? index : std::ssize(members);
  members.insert(members.begin() + to, moving);
  for (auto place = static_cast<size_t>(std::min(from, to)); place < members.size(); ++place) {
    members[place]->place = place;
  }
}

void ObjectList::Clear() {
  members.clear();
  first = 0;
  firstGap = kNoGap;
  count = 0;
}

bool ObjectList::Holds(const Object& member) const {
  return member.place < members.size() && members[member.place] == &member;
}

void ObjectList::Close() const {
  if (first == 0 && firstGap == kNoGap) return;
  // Those before the first gap keep their places when none have left from the front.
  size_t kept = first == 0 ? firstGap : 0;
  for (size_t place = first == 0 ? firstGap : first; place < members.size(); ++place) {
    if (Object* member = members[place]) {
      member->place = kept;
      members[kept++] = member;
    }
  }
  members.resize(kept);
  first = 0;
  firstGap = kNoGap;
}

}  // namespace engine

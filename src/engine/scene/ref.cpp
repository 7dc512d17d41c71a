#include "engine/scene/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/base/class_name.h"

namespace engine {
namespace {

struct SlotPool {
  std::deque<detail::Slot> slots;
  std::vector<detail::Slot*> unused;
  uint64_t lastId = 0;
};

// Never freed: a Ref may be read at any time, even after its run has ended.
SlotPool& Pool() {
  static auto* const pool = new SlotPool;
  return *pool;
}

}  // namespace

Entity::Entity() {
  SlotPool& pool = Pool();
  if (pool.unused.empty()) pool.unused.push_back(&pool.slots.emplace_back());
  slot = pool.unused.back();
  pool.unused.pop_back();
  *slot = {this, ++pool.lastId};
}

Entity::~Entity() {
  Expire();
  Pool().unused.push_back(slot);
}

std::string Entity::Whereabouts() const { return ClassName(typeid(*this)); }

void detail::ThrowNone(const std::type_info& wanted) {
  throw std::logic_error("the " + ClassName(wanted) + " it needs is missing or destroyed");
}

}  // namespace engine

#include "engine/base/per_run.h"

#include <vector>

namespace engine {
namespace {

struct Used {
  void* state;
  void (*reset)(void*);
};

std::vector<Used>& InUse() {
  static auto* const used = new std::vector<Used>;
  return *used;
}

}  // namespace

void detail::ResetAtEndOfRun(void* state, void (*reset)(void*)) { InUse().push_back({state, reset}); }

void ResetPerRunState() {
  // A destructor may use other state again, which then joins the list anew.
  while (!InUse().empty()) {
    const Used last = InUse().back();
    InUse().pop_back();
    last.reset(last.state);
  }
}

}  // namespace engine

#include "engine/base/heap.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr int kLargeBlock = 1 << 20;

}  // namespace

// Pictures and sounds come and go in blocks of megabytes. Mapped each by itself, such a block goes back to the system
// when it is freed; left to itself, the C library raises its threshold after the first such block and keeps later ones
// in its heaps, so that the game grows with every scene it has shown.
//
// Fixing that threshold also fixes the one for giving the top of the heap back, at a mere 128 kB. The window's driver
// takes and frees a few hundred kilobytes there with every frame that it shows, so the heap would shrink and grow
// again each frame, and every page that came back would fault. So it keeps twice the size of a large block, as the
// library's own rule would.
//
// The threads that decode pictures, and the window driver's own, would each have a heap of their own, whose free
// room none of the others can use: two heaps for all of them hold several megabytes less, and they seldom wait.

void KeepTheHeapSmall() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
#endif
#if defined(M_ARENA_MAX)
  constexpr int kHeaps = 2;
  mallopt(M_ARENA_MAX, kHeaps);
#endif
}

void GiveBackFreePages() {
#if defined(__GLIBC__)
  // The top of the heap keeps what the frames need, as above.
  malloc_trim(2 * kLargeBlock);
#endif
}

}  // namespace engine

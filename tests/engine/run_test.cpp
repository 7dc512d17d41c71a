#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <cstdlib>
#include <cstring>

#include "support/stage.h"

namespace engine {
namespace {

// A window's driver takes and frees a few hundred kilobytes with every frame that it shows. Had the heap shrunk each
// time, every frame would fault its pages in again. Only where the C library's heap serves the program: a build with
// the address sanitizer brings a heap of its own.
#if defined(M_TRIM_THRESHOLD) && !__has_feature(address_sanitizer)
TEST(Run, KeepsAFramesWorthOfFreedHeapForTheNextFrame) {
  const support::Stage stage;
  constexpr size_t kFrameBlock = 512 << 10;
  int shrinks = 0;
  for (int round = 0; round < 10; ++round) {
    void* block = std::malloc(kFrameBlock);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, kFrameBlock);
    const size_t held = mallinfo2().arena;
    std::free(block);
    // The first round may give back what was already free before it.
    if (round > 0 && mallinfo2().arena < held) ++shrinks;
  }
  EXPECT_EQ(shrinks, 0);
}
#endif

}  // namespace
}  // namespace engine

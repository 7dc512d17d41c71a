/*
 * Counts heap allocations per thread, in the replaced global operator new or in the sanitizer's
 * malloc hook, so that AllocationsDuring can give the difference across one call.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int allocations = 0;

}  // namespace

#if __has_feature(address_sanitizer)
// The sanitizer keeps its own allocator, and tells us instead.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++allocations; }
#else
void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

int support::AllocationsDuring(const std::function<void()>& code) {
  // Nothing is reset, so calls may be nested.
  const int before = allocations;
  code();
  return allocations - before;
}

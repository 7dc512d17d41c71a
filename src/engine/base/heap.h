#pragma once

namespace engine {

/// Sets how the C library's heap gives memory back and how many heaps it keeps. Called before any thread starts: the
/// window's driver starts its own.
void KeepTheHeapSmall();

}  // namespace engine

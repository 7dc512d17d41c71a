#pragma once

namespace engine {

/// Sets how the C library's heap gives memory back and how many heaps it keeps. Called before any thread starts: the
/// window's driver starts its own.
void KeepTheHeapSmall();

/// Gives back to the system the pages that lie free between the blocks in use, which it would otherwise keep: the
/// pictures that a scene leaves behind free such pages, and the next scene's smaller blocks keep them from the top of
/// the heap. In a round of scene changes it took 0.05 to 0.7 ms.
void GiveBackFreePages();

}  // namespace engine

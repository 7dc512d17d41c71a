#pragma once

namespace engine {

/// Sets how the C library's heap gives memory back and how many heaps it keeps. Called before any thread starts: the
/// window's driver starts its own.
void KeepTheHeapSmall();

/// Gives back to the system the pages that lie free inside the heaps, which a frame's work does not: between the
/// pictures that a scene leaves behind, the next scene's smaller blocks would hold them. Takes well under a
/// millisecond.
void GiveBackFreePages();

}  // namespace engine

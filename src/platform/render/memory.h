#pragma once

#include <cstddef>

// What keeps large images quick to make, and the process small over hours of play.

namespace sarvento {

/// From now on a large block goes back to the system when it is freed, instead of leaving a hole in the heap, and
/// SDL's large blocks prefer huge pages.
void tuneAllocation();

/// For a fresh block that is about to be filled. Faulting a backdrop in by small pages takes longer than decoding it.
void preferHugePages(void* block, std::size_t bytes);

/// Lets go of the pages of the program's file that reading assets has brought in. They come back when read again.
void releaseAssetPages();

/// Gives the system back the gaps that freed sprites have left in the heap.
void releaseFreedMemory();

}  // namespace sarvento

#pragma once

// What keeps the process small over hours of play.

namespace sarvento {

/// From now on a large block goes back to the system when it is freed, instead of leaving a hole in the heap.
void keepLargeBlocksOffTheHeap();

/// Lets go of the pages of the program's file that reading assets has brought in. They come back when read again.
void releaseAssetPages();

}  // namespace sarvento

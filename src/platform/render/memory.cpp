#include "platform/render/memory.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "runtime/assets/assets.h"

namespace sarvento {
namespace {

/// The whole pages that hold nothing but the pack.
std::span<char> assetPages() {
    const auto [first, last] =
        std::ranges::minmax_element(embeddedAssets(), {}, [](const auto& entry) { return entry.second.bytes.data(); });
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto pageOf = [pageSize](const char* byte) {
        return const_cast<char*>(byte) - reinterpret_cast<std::uintptr_t>(byte) % pageSize;
    };
    return {pageOf(first->second.bytes.data() + pageSize), pageOf(&last->second.bytes.back())};
}

}  // namespace

void keepLargeBlocksOffTheHeap() {
#ifdef __GLIBC__
    // Left alone, the threshold climbs to the largest block ever freed, and each thread's heap then keeps that much.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void releaseAssetPages() {
    static const std::span<char> pages = assetPages();
    madvise(pages.data(), pages.size(), MADV_DONTNEED);
}

}  // namespace sarvento

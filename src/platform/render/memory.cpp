#include "platform/render/memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "runtime/assets/assets.h"

namespace sarvento {
namespace {

constexpr std::size_t hugePageBytes = 2U << 20U;

/// Only about the whole pages between the two, so that no neighbour is affected.
void advise(const char* begin, const char* end, int advice) {
    const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto pageOf = [pageBytes](const char* byte) {
        return const_cast<char*>(byte) - reinterpret_cast<std::uintptr_t>(byte) % pageBytes;
    };
    char* first = pageOf(begin + pageBytes - 1);
    if (first < pageOf(end)) madvise(first, pageOf(end) - first, advice);
}

void* allocateForSdl(std::size_t bytes) {
    void* block = std::malloc(bytes);
    if (block != nullptr) preferHugePages(block, bytes);
    return block;
}

}  // namespace

void tuneAllocation() {
    static std::once_flag once;
    std::call_once(once, [] {
#ifdef __GLIBC__
        // Left alone, this climbs to the largest block ever freed, and each thread's heap then keeps that much.
        mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
        SDL_SetMemoryFunctions(allocateForSdl, std::calloc, std::realloc, std::free);
    });
}

void preferHugePages(void* block, std::size_t bytes) {
    const auto* begin = static_cast<const char*>(block);
    if (bytes >= hugePageBytes) advise(begin, begin + bytes, MADV_HUGEPAGE);
}

void releaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void releaseAssetPages() {
    static const auto ends =
        std::ranges::minmax_element(embeddedAssets(), {}, [](const auto& entry) { return entry.second.bytes.data(); });
    advise(ends.min->second.bytes.data(), &ends.max->second.bytes.back(), MADV_DONTNEED);
}

}  // namespace sarvento

/*
 * Keeps freed blocks in lists by size class, one set per thread, and hands out the last one freed
 * first. The class is worked out from the size and not stored, so `Free` must be given the size
 * that `Allocate` was asked for.
 */
#include "engine/core/BlockPool.h"

#include <array>
#include <vector>

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(block, size)
#define ASAN_UNPOISON_MEMORY_REGION(block, size)
#endif

namespace saltpaw::BlockPool {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kSizeClasses = 32;

struct Spares {
    ~Spares() {
        for (const std::vector<void*>& blocks : bySize) {
            for (void* block : blocks) ::operator delete(block);
        }
    }

    std::array<std::vector<void*>, kSizeClasses> bySize;
};

thread_local Spares spares;

}  // namespace

void* Allocate(std::size_t size) {
    // 100 bytes fall in class 1, which takes 64 to 127 and allocates 128. From 2048 bytes on,
    // blocks bypass the lists.
    const std::size_t sizeClass = size / kGrain;
    if (sizeClass >= kSizeClasses) return ::operator new(size);
    std::vector<void*>& blocks = spares.bySize[sizeClass];
    if (blocks.empty()) return ::operator new((sizeClass + 1) * kGrain);
    void* block = blocks.back();
    blocks.pop_back();
    ASAN_UNPOISON_MEMORY_REGION(block, size);
    return block;
}

void Free(void* block, std::size_t size) {
    const std::size_t sizeClass = size / kGrain;
    if (sizeClass >= kSizeClasses) return ::operator delete(block);
    ASAN_POISON_MEMORY_REGION(block, size);
    spares.bySize[sizeClass].push_back(block);
}

}  // namespace saltpaw::BlockPool

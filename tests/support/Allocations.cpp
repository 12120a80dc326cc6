/*
 * Counts heap allocations for each thread, through the global `operator new` or a sanitizer's
 * hook, and reads the peak memory of the process.
 */
#include "tests/support/Allocations.h"

#include <sys/resource.h>

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t allocations = 0;
}

std::size_t saltpaw::AllocationCount() {
    return allocations;
}

double saltpaw::PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives `ru_maxrss` in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// The sanitizers bring their own operator new, and call this.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {  // NOLINT
    ++allocations;
}

#else

void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would look like a failure here, while `new` must give a
    // real pointer even for size 0.
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

#endif

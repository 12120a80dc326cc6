#pragma once

#include <cstddef>

namespace saltpaw {

/// How often this thread has reached the heap so far.
std::size_t AllocationCount();

/// The most memory that the process has held at once.
double PeakResidentMegabytes();

template <class Work>
std::size_t CountAllocations(Work&& work) {
    const std::size_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

}  // namespace saltpaw

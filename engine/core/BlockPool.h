#pragma once

#include <cstddef>
#include <memory>

namespace saltpaw {

/// Recycles small blocks of memory, so that starting a task or a cancellation source in steady play does not reach the
/// heap. Each thread keeps its own spare blocks; a block may be freed on another thread than it came from.
namespace BlockPool {

void* Allocate(std::size_t size);
void Free(void* block, std::size_t size);

template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { Free(block, count * sizeof(T)); }
    bool operator==(const Allocator&) const = default;
};

template <class T, class... Args>
std::shared_ptr<T> MakeShared(Args&&... args) {
    return std::allocate_shared<T>(Allocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace BlockPool
}  // namespace saltpaw

#pragma once

#include <memory_resource>
#include <vector>

namespace Engine {

/// Keeps what is given back for the next request of that size. For the main thread only.
inline std::pmr::memory_resource& ScratchMemory() {
    // Never destroyed, so that it outlasts every list.
    static auto* pool =
        new std::pmr::unsynchronized_pool_resource({.largest_required_pool_block = 1 << 16});
    return *pool;
}

template <class T>
struct ScratchAllocator {
    using value_type = T;

    ScratchAllocator() = default;
    template <class Other>
    ScratchAllocator(const ScratchAllocator<Other>&) {}

    T* allocate(std::size_t count) {
        return static_cast<T*>(ScratchMemory().allocate(count * sizeof(T), alignof(T)));
    }
    void deallocate(T* memory, std::size_t count) {
        ScratchMemory().deallocate(memory, count * sizeof(T), alignof(T));
    }
    bool operator==(const ScratchAllocator&) const = default;
};

/// A list that is made anew every frame, without going to the heap for it.
template <class T>
using ScratchVector = std::vector<T, ScratchAllocator<T>>;

}  // namespace Engine

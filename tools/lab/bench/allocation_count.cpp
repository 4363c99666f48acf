/*
 * Defines malloc and its kin in the program itself, so that a call first adds one to the calling
 * thread's count and then goes on to the next definition in the library search order. Giving
 * memory back is not counted.
 */
#include "lab/bench/allocation_count.h"

#include <dlfcn.h>

#include <cstdlib>

namespace {

// Initialised at compile time, so that it can already count allocations made before main.
constinit thread_local std::uint64_t tAllocations = 0;

}  // namespace

std::uint64_t Lab::AllocationCount() {
    return tAllocations;
}

#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)

namespace {

/// Counts a call, and passes it on to the function that `Own` hides.
template <auto Own, class... Args>
void* Counted(const char* name, Args... arguments) {
    // Looked up once for each `Own`: calloc and aligned_alloc share a signature, and only the
    // function itself as template argument keeps their pointers apart.
    static const auto hidden = reinterpret_cast<decltype(Own)>(dlsym(RTLD_NEXT, name));
    ++tAllocations;
    return hidden(arguments...);
}

}  // namespace

// `new` comes here too.
extern "C" {

[[gnu::visibility("default")]] void* malloc(std::size_t size) noexcept {
    return Counted<&malloc>("malloc", size);
}

[[gnu::visibility("default")]] void* calloc(std::size_t count, std::size_t size) noexcept {
    return Counted<&calloc>("calloc", count, size);
}

[[gnu::visibility("default")]] void* realloc(void* memory, std::size_t size) noexcept {
    return Counted<&realloc>("realloc", memory, size);
}

[[gnu::visibility("default")]] void* aligned_alloc(std::size_t alignment,
                                                   std::size_t size) noexcept {
    return Counted<&aligned_alloc>("aligned_alloc", alignment, size);
}
}

#endif

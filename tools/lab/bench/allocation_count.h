#pragma once

#include <cstdint>

namespace Lab {

/// How often this thread has asked the heap for memory, libraries included. Under a sanitiser,
/// which has a heap of its own, it stays 0.
std::uint64_t AllocationCount();

}  // namespace Lab

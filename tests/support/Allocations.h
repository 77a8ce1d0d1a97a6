/// Counts what a piece of code takes from the heap.
#pragma once

#include <cstddef>

namespace vesk {

/// False under AddressSanitizer, which needs `operator new` for itself.
bool CanCountAllocations();
/// The calls of `operator new` on this thread so far.
std::size_t AllocationCount();

}  // namespace vesk

/*
 * Replaces the global operator new and delete by malloc and free with a count for each thread,
 * except under AddressSanitizer, where the count stays 0.
 */
#include "tests/support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

}  // namespace

#ifdef __SANITIZE_ADDRESS__

bool vesk::CanCountAllocations() { return false; }

#else

bool vesk::CanCountAllocations() { return true; }

void* operator new(std::size_t size) {
  ++allocations;
  // malloc may return null for zero bytes, which would look like exhausted memory here.
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif

std::size_t vesk::AllocationCount() { return allocations; }

#include "platform/desktop/LargePages.h"

#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define VESK_LARGE_PAGES 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#endif

namespace vesk::platform {

#ifdef VESK_LARGE_PAGES

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
/// Taken from the system at once and advised whole: the game's own peak is below 150 MB. Only what is used is ever
/// backed.
constexpr int kHeapReserve = 512 << 20;
/// The C library's own, for every later growth: a system that lends the reserve may not lend it twice.
constexpr int kUsualPad = 128 << 10;
constexpr std::size_t kProbe = std::size_t{64} << 10;

void Advise() {
  // The heap never gives its top back, so that it is never grown again by a part that is not advised.
  if (mallopt(M_TRIM_THRESHOLD, kHeapReserve) == 0 || mallopt(M_TOP_PAD, kHeapReserve) == 0) return;
  // Grows the heap by the reserve: allocations small enough to come from it, until its end moves. What lay below
  // the old end has been used already and stays as it is.
  void* const end = sbrk(0);
  std::array<void*, 64> probes{};
  std::size_t count = 0;
  while (count < probes.size() && sbrk(0) == end) probes[count++] = std::malloc(kProbe);
  while (count > 0) std::free(probes[--count]);
  mallopt(M_TOP_PAD, kUsualPad);

  const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(end) + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(kLargePage - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace

void PutTheHeapOnLargePages() {
  static const bool advised = (Advise(), true);
  (void)advised;
}

#else

void PutTheHeapOnLargePages() {}

#endif

}  // namespace vesk::platform

/// Asks for memory that a pass will read soon: a crowd's objects lie all over the heap, and a pass that fetches those
/// a few places ahead of the one that it works on need not wait for each in turn.
#pragma once

#include <cstddef>

namespace vesk {

constexpr std::ptrdiff_t kCacheLine = 64;

/// Asks for the line that holds `address`. A prefetch alone changes nothing that the compiler sees: GCC takes a
/// function that does no more for one without effects and drops every call to it, so that nothing would be fetched.
/// The empty volatile statement is an effect that it keeps.
inline void PrefetchLine(const void* address) {
  __builtin_prefetch(address);
  asm volatile("");
}

/// The lines that hold the first `bytes` of an object, wherever in a line it begins. Null or none asks for nothing.
inline void Prefetch(const void* object, std::ptrdiff_t bytes = 2 * kCacheLine) {
  if (!object || bytes <= 0) return;
  const auto* const begin = static_cast<const char*>(object);
  for (std::ptrdiff_t at = 0; at < bytes; at += kCacheLine) PrefetchLine(begin + at);
  PrefetchLine(begin + bytes - 1);
}

}  // namespace vesk

/// Asks for memory that a pass will read soon: a crowd's objects lie all over the heap, and a pass that fetches those
/// a few places ahead of the one that it works on need not wait for each in turn.
#pragma once

#include <cstddef>

namespace vesk {

constexpr std::ptrdiff_t kCacheLine = 64;

/// The lines that hold the first `bytes` of an object, wherever in a line it begins. Null or none asks for nothing.
inline void Prefetch(const void* object, std::ptrdiff_t bytes = 2 * kCacheLine) {
  if (!object || bytes <= 0) return;
  const auto* const begin = static_cast<const char*>(object);
  for (std::ptrdiff_t at = 0; at < bytes; at += kCacheLine) __builtin_prefetch(begin + at);
  __builtin_prefetch(begin + bytes - 1);
}

}  // namespace vesk

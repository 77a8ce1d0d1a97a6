/// Reading a map of counts, in which an absent key counts as nothing.
#pragma once

#include <type_traits>

#include "engine/core/OrderedMap.h"

namespace vesk {

/// Adds no entry.
template <class Key, class Count>
Count CountOf(const OrderedMap<Key, Count>& counts, const std::type_identity_t<Key>& key) {
  const Count* count = counts.Find(key);
  return count ? *count : Count();
}

template <class Key, class Count>
Count SumOfCounts(const OrderedMap<Key, Count>& counts) {
  Count sum{};
  for (const auto& entry : counts) sum += entry.second;
  return sum;
}

}  // namespace vesk

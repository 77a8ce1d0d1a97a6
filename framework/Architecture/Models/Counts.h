/// Reading a map of counts, in which an absent key counts as nothing; and tallies of what the player has done.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "engine/assets/Fields.h"
#include "engine/core/OrderedMap.h"

namespace vesk {

/// The most that a tally of sessions, battles, ads or items holds: more than one a second for thirty years. A tally
/// stops here, and a saved one below nought or past it is damage.
inline constexpr int kMostTally = 1'000'000'000;

inline bool IsTally(int count) { return count >= 0 && count <= kMostTally; }

/// Counts `by` more, from 0 to `kMostTally`. Gives the new count.
inline int Tally(int& count, int by = 1) {
  count = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + by, 0, kMostTally));
  return count;
}

/// Tallies by key, as they are saved.
template <class Key>
struct Tallies : OrderedMap<Key, int> {};

template <class Key>
void Visit(Fields& f, Tallies<Key>& tallies) {
  Visit(f, static_cast<OrderedMap<Key, int>&>(tallies));
  f.Check(std::ranges::all_of(tallies, [](const auto& entry) { return IsTally(entry.second); }),
          "no one could have done so much, or less than nothing");
}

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

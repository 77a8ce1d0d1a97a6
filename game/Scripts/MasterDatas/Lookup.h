/// The ways in which tables are looked up: by a position that wraps, by one that may miss, and by the first match.
#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/Ref.h"

namespace vesk {

/// The entry at `index` modulo the count. Throws for an empty table and for a negative remainder.
template <class List>
auto& Wrapped(List& list, int index) {
  if (list.empty()) throw std::out_of_range("a lookup in an empty table");
  return list.at(static_cast<std::size_t>(index % static_cast<int>(list.size())));
}

/// Null where `index` is outside the list.
template <class T>
const T* EntryAt(const std::vector<T>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

/// The first record that `matches`, or null.
template <class T, class Predicate>
const T* FirstWhere(const std::vector<T>& records, Predicate matches) {
  for (const T& record : records) {
    if (matches(record)) return &record;
  }
  return nullptr;
}

/// The first asset that `matches`, or null.
template <class T, class Predicate>
T* FirstWhere(const std::vector<Ref<T>>& assets, Predicate matches) {
  for (const Ref<T>& asset : assets) {
    if (matches(*asset)) return asset.Get();
  }
  return nullptr;
}

}  // namespace vesk

/// A map with a budget in bytes, which forgets what has gone unused for longest.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vesk::platform {

/// Folds integers into one hash.
template <class... Ints>
constexpr std::size_t HashOf(Ints... values) {
  constexpr std::uint64_t kOddMultiplier = 0x9e3779b97f4a7c15;
  std::uint64_t hash = 0;
  ((hash = (hash ^ (hash >> 29) ^ static_cast<std::uint64_t>(values)) * kOddMultiplier), ...);
  return hash;
}

/// Nothing is forgotten during a frame, so a reference to a value holds until `EndFrame`.
template <class Key, class Value, class Hash = std::hash<Key>>
class RecentCache {
 public:
  explicit RecentCache(std::size_t budget) : _budget(budget) {}

  Value* Find(const Key& key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    found->second.lastUsed = _frame;
    return &found->second.value;
  }

  /// `key` must be new.
  Value& Add(const Key& key, Value value, std::size_t bytes) {
    bytes += sizeof(Key) + sizeof(Entry);
    _bytes += bytes;
    return _entries.emplace(key, Entry{std::move(value), bytes, _frame}).first->second.value;
  }

  /// What this frame used is kept even over the budget: the next one would only have to make it again.
  void EndFrame() {
    if (_bytes > _budget) ForgetOldest();
    ++_frame;
  }

  std::size_t Bytes() const { return _bytes; }

 private:
  struct Entry {
    Value value;
    std::size_t bytes;
    std::uint64_t lastUsed;
  };
  using Entries = std::unordered_map<Key, Entry, Hash>;

  /// Goes well under the budget, so that the sort is not paid for in every frame.
  void ForgetOldest() {
    std::vector<typename Entries::iterator> idle;
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
      if (entry->second.lastUsed != _frame) idle.push_back(entry);
    }
    std::ranges::sort(idle, {}, [](auto entry) { return entry->second.lastUsed; });
    for (const auto entry : idle) {
      if (_bytes <= _budget - _budget / 8) break;
      _bytes -= entry->second.bytes;
      _entries.erase(entry);
    }
  }

  Entries _entries;
  std::size_t _budget;
  std::size_t _bytes = 0;
  std::uint64_t _frame = 0;
};

}  // namespace vesk::platform

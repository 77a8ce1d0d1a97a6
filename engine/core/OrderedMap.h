/// A small map that keeps its keys in the order added, also through a save. Lookup is linear.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <utility>

namespace vesk {

/// A reference to a value stays good until its own key is removed.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

  /// Null when the key is absent.
  const Value* Find(const Key& key) const {
    for (const Entry& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  const Value& At(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("the key is not in the map");
  }
  Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  /// Adds an absent key at the end, with a default value.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return _entries.emplace_back(key, Value()).second;
  }

  bool Remove(const Key& key) {
    return _entries.remove_if([&key](const Entry& entry) { return entry.first == key; }) > 0;
  }

  bool operator==(const OrderedMap&) const = default;

  void clear() { _entries.clear(); }
  bool empty() const { return _entries.empty(); }
  std::size_t size() const { return _entries.size(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::list<Entry> _entries;
};

}  // namespace vesk

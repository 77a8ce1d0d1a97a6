/// Key and value records that content lists, and the table that looks such a list up by key.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Fields.h"

namespace vesk::Serialize {

template <class TKey, class TValue>
struct KeyAndValue {
  KeyAndValue() = default;
  KeyAndValue(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
  explicit KeyAndValue(const std::pair<TKey, TValue>& pair) : Key(pair.first), Value(pair.second) {}

  void Describe(Fields& f) {
    f.Required("Key", Key);
    f("Value", Value);
  }

  TKey Key{};
  TValue Value{};
};

template <class TKey, class TValue, std::derived_from<KeyAndValue<TKey, TValue>> Type = KeyAndValue<TKey, TValue>>
class TableBase {
 public:
  using Dictionary = std::map<TKey, TValue, std::less<>>;

  /// The first record of a key wins.
  static Dictionary ConvertListToDictionary(const std::vector<Type>& list) {
    Dictionary dictionary;
    for (const Type& record : list) dictionary.try_emplace(record.Key, record.Value);
    return dictionary;
  }

  void Describe(Fields& f) { f("list", _list); }

  /// Built once: records added to the list after the first call do not show.
  const Dictionary& GetTable() {
    if (!_table) _table = ConvertListToDictionary(_list);
    return *_table;
  }

  std::vector<Type>& GetList() { return _list; }

 private:
  std::vector<Type> _list;
  std::optional<Dictionary> _table;
};

}  // namespace vesk::Serialize

namespace vesk {

using StringPair = Serialize::KeyAndValue<std::string, std::string>;
using StringTable = Serialize::TableBase<std::string, std::string, StringPair>;

}  // namespace vesk

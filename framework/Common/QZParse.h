/// Lists to and from separated text, and JSON text to maps and lists.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Culture.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"

namespace vesk {

/// A value of any JSON kind. As an object it is a map that keeps its keys in order.
using LooseValue = nlohmann::ordered_json;

namespace QZParse {

/// A string as it is, a number in the device's culture, a boolean as "True" or "False".
std::string TextOf(const LooseValue& value);

std::string Serialize(const LooseValue& dic);
std::string SerializeList(const std::vector<std::string>& datas, std::string_view split);
std::string SerializeArray(const std::vector<bool>& datas, std::string_view split);
std::string SerializeArray(const std::vector<int>& datas, std::string_view split);

// These split on commas and keep empty parts. A part that is no number reads as 0, one that is no boolean as false.
std::vector<std::string> DeserializeListString(std::string_view v);
std::vector<int> DeserializeArrayInt(std::string_view v);
std::vector<bool> DeserializeArrayBool(std::string_view v);

/// The objects of a JSON array, with null in place of any other element. Empty if the text is no JSON array.
std::vector<LooseValue> ParseDicList(std::string_view jsonString);

/// Reads the item's text as `T`, and throws if it is not one.
template <class T>
T Convert(const LooseValue& item) {
  const auto required = [&](std::optional<T> value) {
    if (!value) throw std::invalid_argument("\"" + TextOf(item) + "\" is not of type " + TypeName(typeid(T)));
    return *value;
  };
  if constexpr (std::is_same_v<T, int>) {
    return required(ParseInt(TextOf(item)));
  } else if constexpr (std::is_same_v<T, bool>) {
    return required(ParseBool(TextOf(item)));
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return required(ParseDateTime(TextOf(item)));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return TextOf(item);
  } else if constexpr (std::is_same_v<T, LooseValue>) {
    return item;
  } else {
    LogError("Type " + TypeName(typeid(T)));
    return item.get<T>();
  }
}

/// Throws unless the text is empty or a JSON object whose keys and values all convert, no two keys alike.
template <class TKey, class TValue>
OrderedMap<TKey, TValue> DeserializeDic(std::string_view str) {
  OrderedMap<TKey, TValue> result;
  if (str.empty()) return result;
  const LooseValue object = LooseValue::parse(str);
  if (!object.is_object()) throw std::invalid_argument("Not a JSON object: " + std::string(str));
  for (const auto& [key, value] : object.items()) {
    const TKey converted = Convert<TKey>(key);
    if (result.Contains(converted)) throw std::invalid_argument("Duplicate key \"" + key + "\"");
    result[converted] = Convert<TValue>(value);
  }
  return result;
}

template <class T>
T EnumToInt(int v) {
  return static_cast<T>(v);
}

}  // namespace QZParse
}  // namespace vesk

/*
 * Turns what the remote service holds into typed values. Describe reads the default and the bounds
 * from content, defaultValue hands the default to the service, and ApplyValue later reads the
 * answer for Key into AppliedValue. Lists travel as one text, which ParseList splits and ParseItem
 * reads item by item, for the default and the remote answer alike.
 */
#include "framework/RemoteConfig/RCValue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Culture.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/SplitText.h"

namespace vesk {
namespace {

constexpr std::size_t kNamePrefixLength = 2;

template <class Item>
std::optional<Item> ParseItem(std::string_view text);

template <>
std::optional<int> ParseItem(std::string_view text) {
  return ParseInt(text);
}

template <>
std::optional<IntStringPair> ParseItem(std::string_view text) {
  // Exactly one colon is allowed: "3:text" gives 3 and "text", "3:" gives 3 and an empty text,
  // while "3:a:b" is refused.
  if (std::ranges::count(text, ':') != 1) return std::nullopt;
  const std::size_t colon = text.find(':');
  const std::optional<int> number = ParseInt(text.substr(0, colon));
  if (!number) return std::nullopt;
  return IntStringPair{*number, std::string(text.substr(colon + 1))};
}

template <class Item>
std::vector<Item> ParseList(std::string_view text) {
  std::vector<Item> items;
  for (const std::string_view part : SplitText(text, ",;")) {
    if (const std::optional<Item> item = ParseItem<Item>(part)) items.push_back(*item);
  }
  return items;
}

/// The part of `range` that a `T` can hold.
template <class T>
RemoteRange NarrowedTo(const RemoteRange& range) {
  const RemoteRange whole = RemoteRange::WholeOf<T>();
  return {std::max(range.least, whole.least), std::min(range.most, whole.most)};
}

}  // namespace

// "Config/RCCoins" gives "RCCoins" and then "Coins". Without a slash, rfind returns npos, and
// adding 1 wraps to 0, so the whole name is used. The name after the slash must have at least two
// characters, or substr throws.
void RCValueBase::SetKey() {
  const std::string ownName = AssetName().substr(AssetName().rfind('/') + 1);
  Key = ownName.substr(kNamePrefixLength);
}

template <class T>
void RCValue<T>::Describe(Fields& f) {
  RCValueBase::Describe(f);
  f("DefaultValue", DefaultValue);
  if constexpr (kIsNumber) {
    f.Optional("Least", Range.least);
    f.Optional("Most", Range.most);
    f.Check(Range.Holds(static_cast<double>(DefaultValue)), "the default is outside the range");
  }
}

template <class T>
void RCValue<T>::ApplyValue(const platform::RemoteServices& config) {
  if constexpr (std::is_same_v<T, bool>) {
    AppliedValue = config.GetBool(Key);
  } else if constexpr (kIsNumber) {
    const double sent = config.GetDouble(Key);
    // An integer is cut towards zero.
    const double value = std::is_integral_v<T> ? std::trunc(sent) : sent;
    const RemoteRange range = NarrowedTo<T>(Range);
    // The cut comes before this test, so 9.9 fits an int whose most is 9. NaN fails it too and
    // ends at the default.
    if (range.Holds(value)) {
      AppliedValue = static_cast<T>(value);
    } else {
      LogError(Format("The remote value {0} is {1}, outside {2} to {3}; its default stays", Key, sent, range.least,
                      range.most));
      AppliedValue = DefaultValue;
    }
  } else {
    AppliedValue = config.GetString(Key);
  }
}

template <class T>
platform::RemoteValue RCValue<T>::defaultValue() const {
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
    return static_cast<double>(DefaultValue);
  } else {
    return DefaultValue;
  }
}

template <class Item>
RCValueList<Item>::RCValueList(std::string key, std::string valueString) : _valueString(std::move(valueString)) {
  Key = std::move(key);
  // The qualified call fills both lists here, without virtual dispatch.
  RCValueList::Loaded();
}

template <class Item>
void RCValueList<Item>::Describe(Fields& f) {
  RCValueBase::Describe(f);
  f("valueString", _valueString);
}

template <class Item>
void RCValueList<Item>::Loaded() {
  DefaultValue = ParseList<Item>(_valueString);
  AppliedValue = DefaultValue;
}

template <class Item>
void RCValueList<Item>::ApplyValue(const platform::RemoteServices& config) {
  std::vector<Item> items = ParseList<Item>(config.GetString(Key));
  // An integer list does take an empty result, so a remote text with no readable number clears it.
  if (std::is_same_v<Item, IntStringPair> && items.empty()) return;
  AppliedValue = std::move(items);
}

// The member templates are defined in this file, so another value type needs its own line here,
// and another list item also a ParseItem.
template class RCValue<bool>;
template class RCValue<int>;
template class RCValue<float>;
template class RCValue<double>;
template class RCValue<std::string>;
template class RCValueList<int>;
template class RCValueList<IntStringPair>;

}  // namespace vesk

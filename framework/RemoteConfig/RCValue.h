/// Remote values: each has a key, a default, and the value last applied from the remote configuration.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Fields.h"
#include "framework/RemoteConfig/RemoteRange.h"
#include "platform/RemoteServices.h"

namespace vesk {

class RCValueBase : public Asset {
 public:
  void Describe(Fields& f) override { f.Required("Key", Key); }

  virtual void ApplyValue(const platform::RemoteServices& config) = 0;
  /// What the service is to answer for `Key` when the configuration lacks it.
  virtual platform::RemoteValue defaultValue() const = 0;

  /// Takes the key from the asset's own name, less a prefix of two characters.
  void SetKey();

  std::string Key;
};

/// Content gives "Key" and "DefaultValue", and for a number perhaps "Least" and "Most"; code may give them to the
/// constructor.
template <class T>
class RCValue : public RCValueBase {
 public:
  static constexpr bool kIsNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

  RCValue() = default;
  RCValue(std::string key, const T& value, RemoteRange range = RemoteRange::WholeOf<double>())
      : DefaultValue(value), AppliedValue(value), Range(range) {
    Key = std::move(key);
  }

  void Describe(Fields& f) override;
  /// A number outside `Range` is refused and logged, and leaves the default in force.
  void ApplyValue(const platform::RemoteServices& config) override;
  platform::RemoteValue defaultValue() const override;

  T DefaultValue{};
  T AppliedValue{};
  /// Narrowed to what `T` holds.
  RemoteRange Range = RemoteRange::WholeOf<double>();

 private:
  void Loaded() override { AppliedValue = DefaultValue; }
};

using RCValueBool = RCValue<bool>;
using RCValueInt = RCValue<int>;
using RCValueFloat = RCValue<float>;
using RCValueDouble = RCValue<double>;
using RCValueString = RCValue<std::string>;

/// A list that the service holds as one text, whose items are separated by commas or semicolons. Items that cannot
/// be read are skipped. Content gives "Key" and "valueString".
template <class Item>
class RCValueList : public RCValueBase {
 public:
  RCValueList() = default;
  RCValueList(std::string key, std::string valueString);

  void Describe(Fields& f) override;
  void ApplyValue(const platform::RemoteServices& config) override;
  platform::RemoteValue defaultValue() const override { return _valueString; }

  std::vector<Item> DefaultValue;
  std::vector<Item> AppliedValue;

 private:
  void Loaded() override;

  std::string _valueString;
};

/// Written "3:text".
struct IntStringPair {
  bool operator==(const IntStringPair&) const = default;

  int IntValue = 0;
  std::string StringValue;
};

using RCValueIntList = RCValueList<int>;
/// A remote text without any pair leaves the applied list as it is.
using RCValueIntStringPairList = RCValueList<IntStringPair>;

}  // namespace vesk

/// The one visitor of fields. A class names them once, in `Describe`, and can then be wired from a scene, read from
/// a table, and saved. A new kind of value needs only a `void Visit(Fields&, T&)` beside it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Data.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

namespace vesk {

class Asset;
class Node;

/// Whether content must set a field of this type unless it is declared `Optional`. True for what points elsewhere.
template <class T>
inline constexpr bool kRequiredField = false;
template <class T>
inline constexpr bool kRequiredField<Ref<T>> = true;

/// An enumeration is written by name in content and by number in saves. It gives its names through a function
/// `EnumNames NamesOf(Kind)` beside it; without one it is a number everywhere.
struct EnumName {
  template <class Enum>
  EnumName(std::string_view name, Enum value) : name(name), number(static_cast<std::int64_t>(value)) {}

  std::string_view name;
  std::int64_t number;
};
using EnumNames = std::vector<EnumName>;

/// A cursor on one value that is being read or written.
class Fields {
 public:
  using Action = std::function<void(const std::string& argument)>;

  /// Strict: an unknown or unwired field is a `ContentError`. Paths start from `node`.
  static Fields ForContent(const Data& data, Node* node = nullptr);
  /// Lenient: unknown members are skipped and missing ones left alone. A value of the wrong type is a `DataError`.
  static Fields ForStored(const Data& data);
  static Fields ForWriting(Data& data);
  /// Visits nothing, and sets `found` when the operation of that name is declared.
  static Fields ForOperation(std::string_view name, Action& found);

  // For `Describe`

  template <class T>
  void operator()(std::string_view name, T& value) {
    Member(name, value, kRequiredField<T>);
  }
  template <class T>
  void Optional(std::string_view name, T& value) {
    Member(name, value, false);
  }
  template <class T>
  void Required(std::string_view name, T& value) {
    Member(name, value, true);
  }

  /// Offers `function`, which takes nothing or one text, to buttons and animation events.
  template <class Function>
  void Operation(std::string_view name, Function function) {
    if (_mode != Mode::FindingOperation || name != _name) return;
    if constexpr (std::is_invocable_v<Function&>) {
      *_action = [function](const std::string&) { function(); };
    } else {
      *_action = function;
    }
  }

  /// States a limit that the code relies on. While reading, breaking it fails with the file and line.
  void Check(bool holds, std::string_view cause) const {
    if (!holds && IsReading()) Fail(cause);
  }

  // For `Visit`

  bool IsReading() const { return _mode == Mode::Content || _mode == Mode::Stored; }
  bool IsWriting() const { return _mode == Mode::Writing; }
  [[noreturn]] void Fail(std::string_view cause) const;

  /// While reading: the value, and the node that is being wired, if any.
  const Data& Input() const { return *_input; }
  Node* WiredNode() const { return _node; }
  /// While reading: the value as a text. Null reads as empty.
  std::string_view ReadText() const;

  void Value(bool& value);
  void Value(std::int64_t& value, std::int64_t least, std::int64_t most);
  void Value(float& value);
  void Value(double& value);
  void Value(std::string& value);
  void Enumerator(std::int64_t& number, const EnumNames& names);

  void BeginRecord();
  /// Rejects the members that nobody asked for.
  void EndRecord() const;

  /// Calls `visitItem` with a cursor on each item: those that are there, or `count` new ones when writing.
  void Items(std::size_t count, const std::function<void(Fields&, std::size_t)>& visitItem);
  /// The same for a map, with a cursor on the key and one on the value.
  void Entries(std::size_t count, const std::function<void(Fields& key, Fields& value)>& visitEntry);

  enum class LinkKind { Node, Component, Asset };
  /// The object that the value names; null for an empty name.
  Object* Link(LinkKind kind, const std::type_info& type, bool (*accepts)(Object&)) const;

 private:
  enum class Mode { Content, Stored, Writing, FindingOperation };

  explicit Fields(Mode mode) : _mode(mode) {}

  template <class T>
  void Member(std::string_view name, T& value, bool required) {
    if (auto member = Enter(name, required, std::is_same_v<T, std::string>)) Visit(*member, value);
  }

  std::optional<Fields> Enter(std::string_view name, bool required, bool mayBeEmpty);
  Fields Reader(const Data& data, std::string_view name) const;
  std::string_view ReadScalar(Data::Kind kind, std::string_view expected) const;
  void Write(Data::Kind kind, std::string text);
  template <class Real>
  void RealValue(Real& value);

  Mode _mode;
  std::string_view _name;
  const Data* _input = nullptr;
  Data* _output = nullptr;
  Node* _node = nullptr;
  Action* _action = nullptr;
  std::vector<bool> _taken;
};

inline void Visit(Fields& f, bool& value) { f.Value(value); }
inline void Visit(Fields& f, float& value) { f.Value(value); }
inline void Visit(Fields& f, double& value) { f.Value(value); }
inline void Visit(Fields& f, std::string& value) { f.Value(value); }
/// Two numbers; in XML one stands for both.
void Visit(Fields& f, Vec2& value);
void Visit(Fields& f, Color& value);

template <std::integral Int>
void Visit(Fields& f, Int& value) {
  static_assert(std::is_signed_v<Int> || sizeof(Int) < sizeof(std::int64_t));
  std::int64_t wide = value;
  f.Value(wide, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
  if (f.IsReading()) value = static_cast<Int>(wide);
}

template <class Enum>
requires std::is_enum_v<Enum>
void Visit(Fields& f, Enum& value) {
  auto number = static_cast<std::int64_t>(value);
  if constexpr (requires { NamesOf(value); }) {
    static const EnumNames names = NamesOf(value);
    f.Enumerator(number, names);
  } else {
    f.Enumerator(number, {});
  }
  if (f.IsReading()) value = static_cast<Enum>(number);
}

template <class Record>
requires requires(Record& record, Fields& f) { record.Describe(f); }
void Visit(Fields& f, Record& record) {
  f.BeginRecord();
  record.Describe(f);
  f.EndRecord();
}

template <class T>
void Visit(Fields& f, std::vector<T>& list) {
  if (f.IsReading()) list.clear();
  f.Items(list.size(), [&list](Fields& item, std::size_t index) {
    if (index == list.size()) list.emplace_back();
    if constexpr (std::is_same_v<T, bool>) {
      bool flag = list[index];
      Visit(item, flag);
      if (item.IsReading()) list[index] = flag;
    } else {
      Visit(item, list[index]);
    }
  });
}

template <class T, std::size_t Count>
void Visit(Fields& f, std::array<T, Count>& list) {
  std::size_t visited = 0;
  f.Items(Count, [&](Fields& item, std::size_t index) {
    if (visited++ < Count) Visit(item, list[index]);
  });
  if (visited != Count) f.Fail("expected " + std::to_string(Count) + " items");
}

template <class Key, class Value>
void Visit(Fields& f, OrderedMap<Key, Value>& map) {
  if (f.IsReading()) map.clear();
  auto next = map.begin();
  f.Entries(map.size(), [&](Fields& keyField, Fields& valueField) {
    Key key = f.IsReading() ? Key() : (next++)->first;
    Visit(keyField, key);
    Visit(valueField, map[key]);
  });
}

template <class T>
void Visit(Fields& f, std::optional<T>& value) {
  if (f.IsReading() && f.Input().kind == Data::Kind::Null) return value.reset();
  if (f.IsReading() && !value) value.emplace();
  if (value) Visit(f, *value);
}

/// For a record that several holders share. One that exists is filled in place.
template <class T>
void Visit(Fields& f, std::shared_ptr<T>& value) {
  if (f.IsReading() && f.Input().kind == Data::Kind::Null) return value.reset();
  if (f.IsReading() && !value) value = std::make_shared<T>();
  if (value) Visit(f, *value);
}

/// A node or a component by its path, or an asset by its name. Only content holds these.
template <class T>
void Visit(Fields& f, Ref<T>& ref) {
  static_assert(std::is_base_of_v<Object, T>);
  constexpr auto kind = std::is_same_v<T, Node>       ? Fields::LinkKind::Node
                        : std::is_base_of_v<Asset, T> ? Fields::LinkKind::Asset
                                                      : Fields::LinkKind::Component;
  if (!f.IsReading()) return;
  const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
  ref = dynamic_cast<T*>(f.Link(kind, typeid(T), accepts));
}

template <class T>
void ReadContent(const Data& data, T& value, Node* node = nullptr) {
  Fields f = Fields::ForContent(data, node);
  Visit(f, value);
}

/// Fills `value` in place. After a `DataError` it may be half filled.
template <class T>
void FromJson(std::string_view text, T& value) {
  const Data data = ParseJson(text);
  Fields f = Fields::ForStored(data);
  Visit(f, value);
}

template <class T>
std::string ToJson(const T& value) {
  Data data;
  Fields f = Fields::ForWriting(data);
  // One `Describe` serves both directions, so it cannot be const; writing changes nothing.
  Visit(f, const_cast<T&>(value));
  return WriteJson(data);
}

}  // namespace vesk

/*
 * Moves a cursor over a `Data` tree, reading or writing according to its mode. For a record,
 * `Visit` calls `BeginRecord`, then `Describe`, whose members each go through `Enter` to get a
 * cursor of their own, and last `EndRecord`. Scalars end in a `Value` overload, lists and maps in
 * `Items` and `Entries`, references in `Link`. Failures go through `Fail`, which chooses the
 * exception by mode. Cursors point into the tree and do not own it, so the `Data` must outlive
 * them.
 */
#include "engine/assets/Fields.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/SplitText.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodePath.h"

namespace vesk {
namespace {

using Kind = Data::Kind;

bool IsXml(const Data& data) { return data.kind == Kind::Attribute || data.kind == Kind::Element; }

// The whole text must be the number: "12px" is refused although `from_chars` would accept its
// start.
template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, number);
  return read.ec == std::errc() && read.ptr == end;
}

}  // namespace

Fields Fields::ForContent(const Data& data, Node* node) {
  Fields f(Mode::Content);
  f._node = node;
  return f.Reader(data, data.name);
}

Fields Fields::ForStored(const Data& data) { return Fields(Mode::Stored).Reader(data, data.name); }

Fields Fields::ForWriting(Data& data) {
  Fields f(Mode::Writing);
  f._output = &data;
  return f;
}

Fields Fields::ForOperation(std::string_view name, Action& found) {
  Fields f(Mode::FindingOperation);
  f._name = name;
  f._action = &found;
  return f;
}

// Mode and node pass down to the child cursor, but `_taken` starts empty, since each record tracks
// its own members.
Fields Fields::Reader(const Data& data, std::string_view name) const {
  Fields f(_mode);
  f._name = name;
  f._input = &data;
  f._node = _node;
  return f;
}

void Fields::Fail(std::string_view cause) const {
  const std::string message = _name.empty() ? std::string(cause) : fmt::format("{}: {}", _name, cause);
  if (_mode == Mode::Content) throw ContentError(_input->source, message);
  throw DataError(message);
}

std::optional<Fields> Fields::Enter(std::string_view name, bool required, bool mayBeEmpty) {
  // The new cursor points into `items`, which may move when the next member is added. `Member`
  // finishes visiting one before it enters another.
  if (IsWriting()) return ForWriting(_output->items.emplace_back(Data{.name = std::string(name)}));
  // When an operation is being looked for, no field is entered, so `Describe` only reaches its
  // `Operation` calls.
  if (!IsReading()) return std::nullopt;

  const Data* member = _input->Find(name);
  if (_mode == Mode::Content) {
    if (member) {
      _taken.resize(_input->items.size());
      // `member` points into `items`, so the subtraction gives its index. It is marked before the
      // blank checks, so that a field left out by an empty attribute is not reported as unknown by
      // `EndRecord`.
      _taken[static_cast<std::size_t>(member - _input->items.data())] = true;
    }
    // An empty attribute is how a template leaves a field out.
    const bool isBlank =
        member && member->text.empty() && (member->kind == Kind::Attribute || member->kind == Kind::Text);
    if (required && (!member || isBlank || member->kind == Kind::Null)) Fail(fmt::format("'{}' must be set", name));
    // With `size=""` a number keeps its default, while a string field is entered and becomes
    // empty. An empty JSON text is not skipped here.
    if (isBlank && member->kind == Kind::Attribute && !mayBeEmpty) return std::nullopt;
  }
  if (!member) return std::nullopt;
  return Reader(*member, member->name);
}

void Fields::BeginRecord() {
  // Set even if no member follows, so that an empty record is written as {} and not as null.
  if (IsWriting()) _output->kind = Kind::Record;
  Check(!IsReading() || _input->kind == Kind::Record || _input->kind == Kind::Element, "expected a record");
}

void Fields::EndRecord() const {
  if (_mode != Mode::Content) return;
  for (std::size_t i = 0; i < _input->items.size(); ++i) {
    const Data& member = _input->items[i];
    // `_taken` stays empty if no member was found, so an index past its end also counts as
    // unknown. The temporary cursor makes the error point at the member's own line.
    if (i >= _taken.size() || !_taken[i]) Reader(member, _name).Fail(fmt::format("unknown field '{}'", member.name));
  }
}

void Fields::Items(std::size_t count, const std::function<void(Fields&, std::size_t)>& visitItem) {
  std::size_t index = 0;
  const auto visit = [&](Fields item) { visitItem(item, index++); };

  if (IsWriting()) {
    _output->kind = Kind::List;
    // Sized before the loop, because a later growth would move the items under their cursors.
    _output->items.resize(count);
    for (Data& item : _output->items) visit(ForWriting(item));
  } else if (_input->kind == Kind::Attribute) {
    for (const std::string_view word : SplitText(_input->text)) {
      // Words become attributes, so each can be read as a number, a flag or a text. The item lasts
      // for one call only; a visitor must not keep its cursor.
      const Data item{Kind::Attribute, {}, std::string(word), {}, _input->source};
      visit(Reader(item, _name));
    }
  } else {
    Check(_input->kind == Kind::List || _input->kind == Kind::Element, "expected a list");
    for (const Data& item : _input->items) visit(Reader(item, _name));
  }
}

void Fields::Entries(std::size_t count, const std::function<void(Fields& key, Fields& value)>& visitEntry) {
  BeginRecord();
  if (IsWriting()) {
    _output->items.resize(count);
    for (Data& entry : _output->items) {
      Data key;
      Fields keyField = ForWriting(key);
      Fields valueField = ForWriting(entry);
      visitEntry(keyField, valueField);
      // The key was written to a scratch value and only its text is kept, as the entry's name.
      // This works for keys that write themselves as a scalar.
      entry.name = std::move(key.text);
    }
    return;
  }
  for (const Data& entry : _input->items) {
    // Posing as an attribute, the name "7" can be read as a text or as a number, whatever the
    // key's type asks for.
    const Data key{Kind::Attribute, {}, entry.name, {}, entry.source};
    Fields keyField = Reader(key, _name);
    Fields valueField = Reader(entry, entry.name);
    visitEntry(keyField, valueField);
  }
}

std::string_view Fields::ReadScalar(Kind kind, std::string_view expected) const {
  // XML values pass whatever `kind` is asked for, as they have no type; the caller then judges the
  // text.
  if (_input->kind != kind && !IsXml(*_input)) Fail(fmt::format("expected {}", expected));
  return _input->text;
}

std::string_view Fields::ReadText() const {
  return _input->kind == Kind::Null ? std::string_view() : ReadScalar(Kind::Text, "a text");
}

void Fields::Write(Kind kind, std::string text) {
  _output->kind = kind;
  _output->text = std::move(text);
}

void Fields::Value(bool& value) {
  if (IsWriting()) return Write(Kind::Bool, value ? "true" : "false");
  const std::string_view text = ReadScalar(Kind::Bool, "true or false");
  if (text != "true" && text != "false") Fail(fmt::format("expected true or false, not '{}'", text));
  value = text == "true";
}

void Fields::Value(std::int64_t& value, std::int64_t least, std::int64_t most) {
  if (IsWriting()) return Write(Kind::Number, std::to_string(value));
  const std::string_view text = ReadScalar(Kind::Number, "a whole number");
  if (!ParseNumber(text, value)) Fail(fmt::format("expected a whole number, not '{}'", text));
  // For an 8-bit unsigned field, 300 parses and fails here; a number too big for 64 bits already
  // fails above. `value` has been overwritten by now, which is harmless to integer fields because
  // their `Visit` passes a local copy.
  if (value < least || value > most) Fail(fmt::format("{} is out of range", text));
}

template <class Real>
void Fields::RealValue(Real& value) {
  // JSON has no number for what is not finite, so those are stored as the texts "inf", "-inf" and "nan".
  if (IsWriting()) return Write(std::isfinite(value) ? Kind::Number : Kind::Text, fmt::format("{}", value));
  const bool isSpelledOut = _input->kind == Kind::Text;
  const std::string_view text = isSpelledOut ? _input->text : ReadScalar(Kind::Number, "a number");
  Real number = 0;
  // A JSON text must be non-finite and anything else finite: the text "inf" passes, but the text
  // "1.5" and an XML attribute "inf" are refused.
  if (!ParseNumber(text, number) || std::isfinite(number) == isSpelledOut) {
    Fail(fmt::format("expected a number, not '{}'", text));
  }
  value = number;
}

void Fields::Value(float& value) { RealValue(value); }
void Fields::Value(double& value) { RealValue(value); }

void Fields::Value(std::string& value) {
  if (IsWriting()) return Write(Kind::Text, value);
  value = ReadText();
}

void Fields::Enumerator(std::int64_t& number, const EnumNames& names) {
  if (IsReading()) {
    std::string choices;
    for (const EnumName& entry : names) {
      // Name and number are both accepted in either reading mode, so content may also give the
      // number.
      if (entry.name == _input->text || std::to_string(entry.number) == _input->text) {
        number = entry.number;
        return;
      }
      choices += fmt::format("{}{}", choices.empty() ? "" : ", ", entry.name);
    }
    // A save may hold a number that a later version added.
    if (_mode == Mode::Content && !names.empty()) Fail(fmt::format("'{}' is none of {}", _input->text, choices));
  }
  // Reached when writing, for an enumeration without names, and for a stored value that matches no
  // entry. The last must still be a whole number in the range of `int`.
  Value(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

Object* Fields::Link(LinkKind kind, const std::type_info& type, bool (*accepts)(Object&)) const {
  if (kind == LinkKind::Asset) {
    // A JSON record in place of a name defines the asset on the spot; any other value has to be a
    // name to load.
    const bool isInline = _input->kind == Kind::Record;
    if (!isInline && ReadText().empty()) return nullptr;
    Asset& asset =
        isInline ? Assets::Get().Make(*_input, TypeName(type)) : Assets::Get().Load(ReadText(), _input->source);
    if (!accepts(asset)) Fail(fmt::format("expected a {}, not a {}", TypeName(type), TypeName(typeid(asset))));
    return &asset;
  }

  const std::string_view path = ReadText();
  if (path.empty()) return nullptr;
  Check(_node != nullptr, "only a scene or a template can refer to a node");
  Node* node = nullptr;
  try {
    node = FindNode(*_node, path);
  } catch (const DataError& error) {
    Fail(error.what());
  }
  if (!node) Fail(fmt::format("the path '{}' leads nowhere", path));
  if (kind == LinkKind::Node) return node;

  // The first component of a fitting type wins when the node has several.
  for (Component& component : node->Components()) {
    if (accepts(component)) return &component;
  }
  Fail(fmt::format("the node '{}' has no {}", path, TypeName(type)));
}

void Visit(Fields& f, Vec2& value) {
  std::vector<float> numbers{value.x, value.y};
  Visit(f, numbers);
  if (!f.IsReading()) return;
  // Must come before `front` and `back`, which need at least one number. In XML "2" gives (2, 2),
  // as both then return the same item; in JSON [2] is refused.
  f.Check(numbers.size() == 2 || (numbers.size() == 1 && IsXml(f.Input())), "expected two numbers");
  value = {numbers.front(), numbers.back()};
}

// Colors travel as text. `value` is assigned only once the text has parsed, so a failed read
// leaves it unchanged.
void Visit(Fields& f, Color& value) {
  std::string text = f.IsWriting() ? value.ToText() : "";
  f.Value(text);
  if (!f.IsReading()) return;
  const auto color = Color::Parse(text);
  if (!color) f.Fail(fmt::format("expected #rrggbb or #rrggbbaa, not '{}'", text));
  value = *color;
}

}  // namespace vesk

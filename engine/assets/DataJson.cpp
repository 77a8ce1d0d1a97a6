/*
 * Converts between JSON text and `Data` trees. Reading is driven by events: the parser calls
 * `DataBuilder`, where `Next` picks the place for a value and `_open` holds the unfinished lists
 * and records from the root down. The iterator counts lines straight into the builder's `_source`,
 * so new nodes and errors carry the line reached so far. Writing goes the other way, by recursion
 * in `JsonOf`.
 */
#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/assets/Data.h"

namespace vesk {
namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any real record, and well within the stack.
constexpr std::size_t kDeepestNesting = 64;

/// Counts the lines that the parser has consumed, which the library does not tell its listeners.
struct LineCountingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  reference operator*() const { return *position; }
  LineCountingIterator& operator++() {
    if (*position++ == '\n') ++*line;
    return *this;
  }
  // Compares both members, so the begin and end iterators must share one `line` pointer.
  bool operator==(const LineCountingIterator&) const = default;

  const char* position;
  int* line;
};

class DataBuilder : public nlohmann::json_sax<Json> {
 public:
  explicit DataBuilder(std::string_view file) : _source{file, 1} {}

  Data Build(std::string_view text) {
    const LineCountingIterator begin{text.data(), &_source.line};
    const LineCountingIterator end{text.data() + text.size(), &_source.line};
    const bool allowComments = !_source.file.empty();
    // The `true` makes any text after the root value an error. The result can be ignored because
    // `parse_error` throws.
    Json::sax_parse(begin, end, this, Json::input_format_t::json, true, allowComments);
    return std::move(_root);
  }

  bool null() override { return Put(Data::Kind::Null, ""); }
  bool boolean(bool value) override { return Put(Data::Kind::Bool, value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override { return Put(Data::Kind::Number, std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Put(Data::Kind::Number, std::to_string(value)); }
  bool number_float(number_float_t value, const string_t&) override {
    return Put(Data::Kind::Number, fmt::format("{}", value));
  }
  bool string(string_t& value) override { return Put(Data::Kind::Text, std::move(value)); }
  bool binary(binary_t&) override { return false; }

  bool start_object(std::size_t) override { return Open(Data::Kind::Record); }
  bool start_array(std::size_t) override { return Open(Data::Kind::List); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    if (_open.back()->Find(name)) Fail(fmt::format("'{}' is given twice", name));
    // The member gets its name and line here and its value later, when `Next` fills the last item
    // of the open record.
    _open.back()->items.push_back({.name = std::move(name), .source = _source});
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    const std::string_view message = error.what();
    const auto cause = message.find(": ");
    Fail(cause == std::string_view::npos ? message : message.substr(cause + 2));
  }

 private:
  Data& Next(Data::Kind kind) {
    Data* data = &_root;
    if (_open.empty()) {
      _root.source = _source;
    } else {
      // A record's member was added by its key.
      if (_open.back()->kind == Data::Kind::List) _open.back()->items.push_back({.source = _source});
      data = &_open.back()->items.back();
    }
    data->kind = kind;
    return *data;
  }

  bool Put(Data::Kind kind, std::string text) {
    Next(kind).text = std::move(text);
    return true;
  }

  bool Open(Data::Kind kind) {
    if (_open.size() == kDeepestNesting) Fail("nested too deeply");
    // The pointer stays valid while the container is open: only the innermost container's `items`
    // can grow, and none of those items is itself on the stack.
    _open.push_back(&Next(kind));
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  [[noreturn]] void Fail(std::string_view cause) const {
    if (_source.file.empty()) throw DataError(std::string(cause));
    throw ContentError(_source, cause);
  }

  Source _source;
  Data _root;
  std::vector<Data*> _open;
};

Json NumberOf(std::string_view text) {
  const char* end = text.data() + text.size();
  std::int64_t whole = 0;
  // Only a text that is an integer to its end is taken here: "12" gives 12, while "1.5" stops at
  // the point and is read again as a real.
  if (const auto read = std::from_chars(text.data(), end, whole); read.ptr == end && read.ec == std::errc())
    return whole;
  double real = 0;
  std::from_chars(text.data(), end, real);
  return real;
}

Json JsonOf(const Data& data) {
  switch (data.kind) {
    case Data::Kind::Null: return nullptr;
    case Data::Kind::Bool: return data.text == "true";
    case Data::Kind::Number: return NumberOf(data.text);
    case Data::Kind::Text:
    case Data::Kind::Attribute: return data.text;
    case Data::Kind::List: {
      Json list = Json::array();
      for (const Data& item : data.items) list.push_back(JsonOf(item));
      return list;
    }
    case Data::Kind::Record:
    case Data::Kind::Element: break;
  }
  Json record = Json::object();
  for (const Data& item : data.items) record[item.name] = JsonOf(item);
  return record;
}

}  // namespace

Data ParseJson(std::string_view text, std::string_view file) { return DataBuilder(file).Build(text); }

// Bytes that are not valid UTF-8 are written as the replacement character; by default `dump` would
// throw on them.
std::string WriteJson(const Data& data) { return JsonOf(data).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace vesk

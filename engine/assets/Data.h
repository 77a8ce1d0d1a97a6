/// A tree of values: what a JSON or XML text becomes before `Fields` reads it, and what `Fields` writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"

namespace vesk {

struct Data {
  enum class Kind {
    Null,
    Bool,
    Number,
    Text,
    List,
    Record,
    Attribute,  ///< XML has no types: its text may be read as a number, a flag, or a list of words.
    Element,    ///< Its attributes come first among the items. It may be read as a record, a list or a text.
  };

  /// The item of that name, or null.
  const Data* Find(std::string_view itemName) const;
  /// The text of that item; empty where there is none.
  std::string_view TextOf(std::string_view itemName) const;

  Kind kind = Kind::Null;
  /// The member's, attribute's or element's name.
  std::string name;
  /// A flag or a number is kept as JSON spells it.
  std::string text;
  std::vector<Data> items;
  Source source;
};

/// With a `file`, a malformed text is a `ContentError` and comments are allowed; without, it is a `DataError`.
Data ParseJson(std::string_view text, std::string_view file = {});
std::string WriteJson(const Data& data);

/// The document's root element.
Data ParseXml(std::string_view text, std::string_view file);

}  // namespace vesk

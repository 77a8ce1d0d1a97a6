/// The named constants and styles of `templates/styles.xml`, and the filling of `$name` in an element's values.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/Data.h"

namespace vesk {

/// A template's parameters, by name.
using Parameters = std::map<std::string, std::string, std::less<>>;

/// Replaces the item of the same name in `element`, or adds it.
void SetItem(Data& element, Data item);

class Styles {
 public:
  static constexpr std::string_view kName = "styles";

  Styles();

  /// Replaces `$name` and `${name}` by the parameter, or else the constant, so called. `$$` is a dollar sign.
  std::string Fill(const Data& value, const Parameters& parameters) const;

  /// The element with its styles laid under its own attributes, and all of them filled. Child elements are left out.
  Data ResolveAttributes(const Data& element, const Parameters& parameters) const;

  /// The same with its child elements, at every depth.
  Data Resolve(const Data& element, const Parameters& parameters) const;

 private:
  Parameters _constants;
  std::map<std::string, Data, std::less<>> _styles;
};

}  // namespace vesk

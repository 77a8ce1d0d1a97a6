/// A field that names a text. A key that the base language lacks is a load error.
#pragma once

#include <string>
#include <string_view>

namespace vesk {

class Fields;

struct TextKey {
  /// So that it can be handed to `Localizer::Localize` as it is.
  operator std::string_view() const { return name; }
  bool operator==(const TextKey&) const = default;

  std::string name;
};

void Visit(Fields& f, TextKey& key);

}  // namespace vesk

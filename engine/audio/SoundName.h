/// A field that holds the name of an effect or a tune, such as "click". A name that no score has is a load error.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace vesk {

class Fields;

class SoundName {
 public:
  SoundName() = default;
  SoundName(const char* name) : _name(name) {}
  explicit SoundName(std::string name) : _name(std::move(name)) {}

  bool IsEmpty() const { return _name.empty(); }
  const std::string& Text() const { return _name; }
  operator std::string_view() const { return _name; }
  bool operator==(const SoundName&) const = default;

 private:
  std::string _name;
};

void Visit(Fields& f, SoundName& sound);

}  // namespace vesk

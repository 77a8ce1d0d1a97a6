/// A value over time, as content writes it: "0: 0 0, 0.2: 0 8 OutQuad, 0.4: 0 0". A key's ease shapes the way to it.
/// A value with no time before it holds throughout.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/motion/Ease.h"

namespace vesk {

class Fields;
struct Data;

/// Room for the widest value, a colour.
using KeyValue = std::array<float, 4>;

class Keyframes {
 public:
  /// `readValue` is given a cursor on the value of one key.
  static Keyframes Read(const Data& text, Ease usualEase, const std::function<KeyValue(Fields&)>& readValue);

  bool IsEmpty() const { return _keys.empty(); }
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

  /// The first and the last key hold beyond their ends. Zero where there are no keys.
  KeyValue At(float time) const;

 private:
  struct Key {
    float time = 0;
    KeyValue value{};
    Ease ease = Ease::Linear;
  };

  std::vector<Key> _keys;
};

}  // namespace vesk

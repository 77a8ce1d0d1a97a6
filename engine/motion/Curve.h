/// A field that holds a function of one number. "0: 0, 0.5: 1 OutQuad, 1: 0 InQuad" is a parabola; keys with no ease
/// are joined by straight lines.
#pragma once

#include "engine/motion/Keyframes.h"

namespace vesk {

class Curve {
 public:
  /// 0 everywhere for a curve with no keys.
  float Evaluate(float at) const { return _keys.At(at).front(); }

  friend void Visit(Fields& f, Curve& curve);

 private:
  Keyframes _keys;
};

}  // namespace vesk

/// The shapes that a movement can take between its two ends.
#pragma once

#include <optional>
#include <string_view>

namespace vesk {

class Fields;

enum class Ease {
  Linear,
  Step,  ///< Stays at the start, and jumps at the very end.
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// How far along the way a movement is at `t` of its time: exactly 0 up to t = 0, exactly 1 from t = 1.
float Eased(Ease ease, float t);

/// By the enumerator's name.
std::optional<Ease> ParseEase(std::string_view name);
void Visit(Fields& f, Ease& ease);

}  // namespace vesk

/*
 * Shapes linear progress, and reads the names of the shapes. Each family supplies only its "in"
 * curve, and the other two forms are mirrored from it. The order of the enumerators ties this
 * together: evaluation divides an enumerator into a family and a form, and parsing counts up to it
 * through the same two tables. `Ease`, `kFamilies` and `kForms` must therefore change together.
 */
#include "engine/motion/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/assets/Fields.h"

namespace vesk {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158F;  // Backs up by a tenth of the way.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A cosine whose swing doubles ten times on the way to 1. At t = 0 it gives about -0.0005, which
// never shows because `Eased` answers that end itself.
float Elastic(float t) {
  constexpr float kHalvings = 10;
  constexpr float kPeriod = 0.3F;
  return std::exp2(kHalvings * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// A fall from height 1, then hops that each take half the time of the one before, played backwards.
float Bounce(float t) {
  // The fall takes 1 and the hops 1, 0.5 and 0.25. Adding 1 to the time starts at the top of a
  // hop, so the fall is its second half. For t = 0.5 the time is 2.375; one hop comes off, leaving
  // 0.375 in a hop of half-length 0.5, at height 0.25 - 0.0156 = 0.234.
  constexpr float kFallsInAll = 2.75F;
  float time = (1 - t) * kFallsInAll + 1;
  float halfHop = 1;
  while (time > 2 * halfHop && halfHop > 1.0F / 8) {
    time -= 2 * halfHop;
    halfHop /= 2;
  }
  return Quad(halfHop) - Quad(time - halfHop);
}

/// Each is given by its "in" form, and has three enumerators in a row from `Ease::InSine` on.
struct Family {
  std::string_view name;
  float (*in)(float);
};

constexpr std::array<Family, 8> kFamilies{{{"Sine", Sine},
                                           {"Quad", Quad},
                                           {"Cubic", Cubic},
                                           {"Quart", Quart},
                                           {"Circ", Circ},
                                           {"Back", Back},
                                           {"Elastic", Elastic},
                                           {"Bounce", Bounce}}};

enum Form : std::size_t { kIn, kOut };
constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};
constexpr auto kFirstOfFamilies = static_cast<std::size_t>(Ease::InSine);

}  // namespace

float Eased(Ease ease, float t) {
  if (t >= 1) return 1;
  // Written as a negation so that a NaN also gives 0. Past this line t lies between 0 and 1, which
  // the square root in `Circ` relies on.
  if (!(t > 0) || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return t;
  // `OutQuad` is enumerator 6 and `InSine` is 2, so the index is 4: family 4 / 3 = 1, `Quad`, and
  // form 4 % 3 = 1, `kOut`.
  const std::size_t index = static_cast<std::size_t>(ease) - kFirstOfFamilies;
  const auto in = kFamilies[index / kForms.size()].in;
  switch (index % kForms.size()) {
    case kIn: return in(t);
    case kOut: return 1 - in(1 - t);
    default: return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  if (name == "Step") return Ease::Step;
  std::size_t index = kFirstOfFamilies;
  for (const Family& family : kFamilies) {
    for (const std::string_view form : kForms) {
      // The rest of the name must match a family in full, so "InOutSine" is not taken for an "In"
      // form: "OutSine" is no family.
      if (name.starts_with(form) && name.substr(form.size()) == family.name) return static_cast<Ease>(index);
      ++index;
    }
  }
  return std::nullopt;
}

void Visit(Fields& f, Ease& ease) {
  if (!f.IsReading()) return;
  const auto named = ParseEase(f.ReadText());
  if (!named) f.Fail("there is no ease '" + std::string(f.ReadText()) + "'");
  ease = *named;
}

}  // namespace vesk

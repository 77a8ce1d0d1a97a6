#include "game/Scripts/Battle/Units/CrowdPlace.h"

#include "engine/assets/Fields.h"
#include "engine/core/PerRun.h"
#include "engine/motion/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace vesk {
namespace {

constexpr float kPopFrom = 0.4F;
/// So many units use all the room.
constexpr float kFullCrowd = 4;

/// Points of the square from -1 to 1, each far from the few before it. Chance would now and then repeat a place.
class Places {
 public:
  Vec2 Next() {
    _last = {std::fmod(_last.x + kStep.x, 1.0F), std::fmod(_last.y + kStep.y, 1.0F)};
    return _last * 2 - Vec2{1, 1};
  }

 private:
  /// The first two inverse powers of the plastic number.
  static constexpr Vec2 kStep{0.7548777F, 0.5698403F};

  Vec2 _last;
};

}  // namespace

void CrowdPlace::Describe(Fields& f) {
  f("dust", _dust);
  f("centre", _centre);
  f("reach", _reach);
  f("fanOutTime", _fanOutTime);
  f("popTime", _popTime);
}

void CrowdPlace::StepOut(int comrades) {
  Node& node = GetNode();
  const Vec2 scale = node.Scale();
  node.SetScale(scale * kPopFrom);
  Tween::Scale(node, scale, _popTime).SetEase(Ease::OutBack);
  const float spread = Clamp01(static_cast<float>(comrades + 1) / kFullCrowd);
  Tween::MoveLocal(node, _centre + PerRun<Places>().Next() * _reach * spread, _fanOutTime);
  _dust->Play();
}

}  // namespace vesk

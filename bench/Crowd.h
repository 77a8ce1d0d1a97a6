/// What the battle benchmarks share: how long the armies need, where they gather, and hit points that never run out.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

namespace vesk::crowd {

constexpr int kLoadingFrames = 600;
/// Long enough for the armies to meet.
constexpr int kMarchFrames = 420;
constexpr Rect kMusterGround{{0.3F, -0.4F}, {1.8F, 0.4F}};
constexpr double kEndlessHP = 1e6;

/// A place on the muster ground, drawn from the game's generator so that a run repeats.
inline Vec2 RandomPlace() {
  return kMusterGround.min + kMusterGround.Size() * Vec2{GameRandom().Value(), GameRandom().Value()};
}

}  // namespace vesk::crowd

/*
 * Runs a routine that slides the enemy list to the right frame by frame along a quarter of a sine
 * wave.
 */
#include "game/Scripts/Battle/Skills/EnemyPush.h"

#include <cmath>
#include <numbers>

#include "framework/Util/RoutineRunner.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Units/Soldier.h"

namespace vesk {
namespace {

constexpr float kPushTime = 0.5F;
constexpr float kPushDistance = 2;
/// A unit that has got this far right is pushed no farther.
constexpr float kPushLimit = 2.2F;
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

void ShiftEnemies(float distance) {
  for (const Ref<Soldier>& enemy : StageReferrence::Instance()->EnemyList) {
    if (!enemy || enemy->IsBoss || enemy->Position().x >= kPushLimit) continue;
    enemy->GetNode().SetWorldPosition(enemy->Position() + Vec2{distance, 0});
  }
}

Routine Push() {
  float shifted = 0;
  for (float timer = 0; timer < kPushTime;) {
    timer += Time::Delta();
    // The whole way covered so far: halfway through, at 0.25 seconds, it is 2 * sin(45°), about
    // 1.41 of the 2 units.
    const float shift = kPushDistance * std::sin(timer / kPushTime * kQuarterTurn);
    // Only the growth since the last frame is added, so the enemies' own movement in between is
    // kept.
    ShiftEnemies(shift - shifted);
    shifted = shift;
    co_await NextFrame{};
  }
}

}  // namespace

void PushEnemiesBack() { RoutineRunner::Instance()->Run(Push()); }

}  // namespace vesk

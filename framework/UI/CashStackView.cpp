/*
 * Writes an amount on its label with a jolt, or counts up to it frame by frame with a coin sound
 * about every 0.2 seconds. Both work from `_nowCash`, so an amount set during a count becomes its
 * new goal.
 */
#include "framework/UI/CashStackView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Effects/ShakeObject.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Util/DoubleExtentions.h"

namespace vesk {
namespace {

constexpr float kJoltHeight = 5;
constexpr float kSoundInterval = 0.2F;

}  // namespace

void CashStackView::Describe(Fields& f) {
  f("cashText", _cashText);
  f.Optional("CoinIcon", CoinIcon);
  f.Optional("shakeObject", _shakeObject);
}

void CashStackView::SetCash(double cash) {
  _nowCash = cash;
  _cashText->SetText(ToBigNumString(cash));

  // Content need not supply a shaker: one is looked up, or else added, at the first amount.
  if (!_shakeObject) _shakeObject = GetNode().Find<ShakeObject>();
  if (!_shakeObject) _shakeObject = GetNode().Add<ShakeObject>();
  _shakeObject->SetShakePower(kJoltHeight);
  _shakeObject->LockShakePowerX();
  _shakeObject->Shake();
}

Routine CashStackView::CountUp(float time) {
  // Starts full, so the first coin sounds in the first frame.
  float soundTimer = kSoundInterval;
  for (float timer = 0; timer < time; timer += Time::Delta()) {
    if (soundTimer >= kSoundInterval) {
      soundTimer -= kSoundInterval;
      SoundManager::Instance()->Play("coin");
    }
    // For an amount of 1000 over 0.5 seconds, 0.25 seconds in shows 500.
    _cashText->SetText(ToBigNumString(_nowCash * timer / time));
    co_await NextFrame{};
    soundTimer += Time::Delta();
  }
  // The loop stops short of the full amount, so it is written here. A time of 0 skips the loop,
  // and with it the division.
  _cashText->SetText(ToBigNumString(_nowCash));
}

void CountUpCash::Describe(Fields& f) {
  f("cashStackView", _cashStackView);
  f("countupTime", _countupTime);
}

}  // namespace vesk

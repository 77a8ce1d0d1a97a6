/*
 * Turns taps and holds on one button into calls of the purchase callback. A tap buys once through
 * `OnClick`, while a hold starts a routine that buys at once and then again after each wait, with
 * shorter waits as it goes on. `_isLongTap` keeps the two apart, and `_touchCount` decides when to
 * hint that holding is possible. The owner feeds back the new price and whether the button stays
 * enabled.
 */
#include "game/Scripts/Views/Upgrades/OtherLvUpTile.h"

#include "engine/assets/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/LongTappable.h"
#include "framework/UI/Speech.h"
#include "framework/Util/DoubleExtentions.h"

namespace vesk {
namespace {

// The first two presses pass without the hint, and the third shows it.
constexpr int kTouchesBeforeHint = 2;
constexpr int kHintSeconds = 5;

}  // namespace

void OtherLvUpTile::Describe(Fields& f) {
  f("upgradeCost", _upgradeCost);
  f("parameter", _parameter);
  f("upgradeButton", _upgradeButton);
  f("longTappable", _longTappable);
  f("particleSystem", _particleSystem);
  f("speech", _speech);
  f("cancelButtons", _cancelButtons);
  f.Operation("PlayParticle", [this] { PlayParticle(); });
}

void OtherLvUpTile::Woke() {
  _upgradeButton->OnClick.Add(this, &OtherLvUpTile::OnClick);
  _longTappable->OnLongTapStart.Add(this, &OtherLvUpTile::OnLongTapStart);
  _longTappable->OnLongTapEnd.Add(this, &OtherLvUpTile::OnLongTapEnd);
  for (const Ref<Button>& button : _cancelButtons) button->OnClick.Add(this, &OtherLvUpTile::ForgetTouches);
}

void OtherLvUpTile::Disabled() {
  // A hidden button never hears the finger lift.
  _longTappable->SetCanTap(false);
  _speech->Hide();
}

void OtherLvUpTile::SetUP(double upgradeCost, std::string parameterString, bool isUpgradable,
                          std::function<void()> callback) {
  SetUpgradeCost(upgradeCost, std::move(parameterString), isUpgradable);
  _callback = std::move(callback);
}

void OtherLvUpTile::SetUpgradeCost(double upgradeCost, std::string parameterString, bool isUpgradable) {
  _upgradeCost->SetText(ToBigNumString(upgradeCost));
  _parameter->SetText(std::move(parameterString));
  SetUpgradable(isUpgradable);
}

void OtherLvUpTile::SetUpgradable(bool isUpgradable) {
  _upgradeButton->SetInteractable(isUpgradable);
  _longTappable->SetCanTap(isUpgradable);
}

void OtherLvUpTile::OnClick() {
  // The click that ends a hold must arrive while `_isLongTap` is still set, or it would buy once
  // more.
  if (!_isLongTap && _upgradeButton->Interactable()) Buy();
}

void OtherLvUpTile::OnLongTapStart() {
  _repeat.Stop();
  _isLongTap = true;
  // Every hold starts again at the slowest pace.
  _longTimeIndex = 0;
  _repeat = Run(RepeatWhileHeld());
}

void OtherLvUpTile::OnLongTapEnd() {
  _isLongTap = false;
  _repeat.Stop();
}

void OtherLvUpTile::PlayParticle() { _particleSystem->Play(); }

Routine OtherLvUpTile::RepeatWhileHeld() {
  const bool wantsHint = ++_touchCount > kTouchesBeforeHint;
  // The time grows by the wait just finished. At 0.2 seconds it reads 0, 0.2 and 0.4 for three
  // purchases. At about 0.6 it passes `_timeChange`, so the fourth purchase is followed by a wait
  // of 0.1. The last pace has no successor and lasts until release.
  for (float timeAtPace = 0; _isLongTap; timeAtPace += _longTapTimes[_longTimeIndex]) {
    if (_longTimeIndex + 1 < _longTapTimes.size() && timeAtPace > _timeChange) {
      ++_longTimeIndex;
      timeAtPace = 0;
    }
    Buy();
    // Each wait ends by closing the hint, so a hold that wants it opens it again at every purchase.
    if (wantsHint && _upgradeButton->Interactable()) {
      _speech->SetView();
      _speech->SetAutoHideTime(kHintSeconds);
    }
    co_await Seconds{_longTapTimes[_longTimeIndex]};
    // Only a press that outlasts a wait gets here, so the player has found out how to hold and the
    // count restarts. A shorter press is stopped during the wait and stays counted.
    ForgetTouches();
  }
}

void OtherLvUpTile::Buy() {
  SoundManager::Instance()->Play("click");
  // A copy, because paying sets this tile up afresh.
  if (const auto callback = _callback) callback();
  PlayParticle();
  SoundManager::Instance()->Play("rank_up");
}

void OtherLvUpTile::ForgetTouches() {
  _touchCount = 0;
  _speech->Close();
}

}  // namespace vesk

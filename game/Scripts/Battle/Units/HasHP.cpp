#include "game/Scripts/Battle/Units/HasHP.h"

#include "engine/assets/Fields.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Events/Channels.h"
#include "framework/Util/DoubleExtentions.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Units/HPBar.h"
#include "game/Scripts/MasterDatas/Shared/SharedResources.h"

namespace vesk {
namespace {

// Hit points are scaled by single-precision rates, so a castle of 100 with a 3% boost holds 102.99999 and cutting
// would show 102. The battle keeps the exact value; only the text rounds to the nearest whole, and never down to 0
// while something is left.
std::string HPText(double hp) {
  const double whole = RoundToEven(hp);
  return ToBigNumString(whole > 0 ? whole : hp);
}

}  // namespace

void HasHP::Describe(Fields& f) {
  f.Optional("hpBar", _hpBar);
  f.Optional("hpBarDamage", _hpBarDamage);
  f.Optional("hpText", _hpText);
  f.Optional("hpBarObject", _hpBarObject);
  f("damageHpBarSpeed", _damageHpBarSpeed);
  f("bodyImages", _bodyImages);
  f("bodyImages2", _bodyImages2);
  f.Optional("sparks", _sparks);
  f("blinkSpeed", _blinkSpeed);
  f("blinkColor", _blinkColor);
  f("blinkFlash", _blinkFlash);
  f.Check(_blinkSpeed > 0, "blinkSpeed must be above 0");
}

void HasHP::SetUP(double hp, bool hasText, bool isFirstHPBarShow, GameEventDouble* onDamaged) {
  _hp = _maxHP = hp;
  _hasText = hasText;
  OnDamaged = onDamaged;
  GetNode().SetActive(true);

  // In the middle of a blink the body does not show its own colour.
  if (!_blinkProgress) {
    if (!_bodyImages.empty()) {
      _originalColor = _bodyImages.front()->GetColor();
    } else if (!_bodyImages2.empty()) {
      _originalColor = _bodyImages2.front()->GetColor();
    }
  }

  if (_hpText) _hpText->GetNode().SetActive(hasText);
  if (_hpBarObject) {
    _hpBarObject->SetActive(isFirstHPBarShow);
    if (_hpBarObject->ChildCount() > 0) UseSharedBar();
  }
  ShowHP();
}

void HasHP::UseSharedBar() {
  _hpBarObject->Child(0).SetActive(false);
  const HPBar& bar = GetData<SharedResources>().HPBarTemplate.Instantiate(_hpBarObject.Get());
  _hpBar = bar.HpBar;
  _hpBarDamage = bar.HpBarDamage;
}

void HasHP::ShowHP() {
  if (_hpBar) _hpBar->SetFillAmount(_hp < _maxHP ? static_cast<float>(_hp / _maxHP) : 1);
  if (_hasText && _hpText) _hpText->SetText(HPText(_hp));
  // The damage bar has somewhere to go.
  ResumeStep();
}

void HasHP::TakeDamage(double damage) {
  const double before = _hp;
  _hp = damage < _hp ? _hp - damage : 0;

  ShowHP();
  if (_hpBarObject) _hpBarObject->SetActive(true);
  if (GetNode().IsActiveInTree()) {
    _blinkProgress = 0.0F;
    if (_sparks) _sparks->Play();
  }
  if (OnDamaged) OnDamaged->Raise(before - _hp);
}

void HasHP::TakeDamageCritical(double damage) {
  StageReferrence::Instance()->Place(GetData<SharedResources>().CriticalEffectTemplate, GetNode().WorldPosition());
  TakeDamage(damage);
}

void HasHP::HideHPBar() {
  if (_hpBarObject) _hpBarObject->SetActive(false);
}

void HasHP::Step() {
  bool isBarMoving = false;
  if (_hpBar && _hpBarDamage) {
    const float step = _damageHpBarSpeed * Time::Delta();
    const float fill = _hpBar->FillAmount();
    _hpBarDamage->SetFillAmount(MoveTowards(_hpBarDamage->FillAmount(), fill, step));
    isBarMoving = _hpBarDamage->FillAmount() != fill;
  }
  if (_blinkProgress) StepBlink();
  // Most of a crowd stands unhurt, or has caught up with its last hit. Only `ShowHP` moves the bars again.
  if (!isBarMoving && !_blinkProgress) PauseStep();
}

void HasHP::StepBlink() {
  const float progress = *_blinkProgress += Time::Delta() / _blinkSpeed;
  const float blend = 1 - std::abs(progress - 1);
  TintBody(Clamp01(blend));
  if (progress > 1 && blend <= 0) _blinkProgress.reset();
}

void HasHP::TintBody(float blend) {
  const auto tint = [&](const auto& body) {
    body->SetColor(Lerp(_originalColor, _blinkColor, blend));
    body->SetFlash(_blinkFlash * blend);
  };
  std::ranges::for_each(_bodyImages, tint);
  std::ranges::for_each(_bodyImages2, tint);
}

}  // namespace vesk

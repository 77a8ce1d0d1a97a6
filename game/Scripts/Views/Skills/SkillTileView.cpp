/*
 * Turns a skill's data into what one tile shows, and passes a tap on to the action given at
 * set-up. `SetUP` has to come first: it fills the picture, level, progress and signs, stores the
 * action and picks the starting opacity. `Show` and `Hide` then change only the opacity. All three
 * stop the fade held in `_fade` first, so two fades never work on the same group.
 */
#include "game/Scripts/Views/Skills/SkillTileView.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/EventSystem/EventManager.h"
#include "framework/Localize/Localizer.h"
#include "framework/Util/RoutineRunner.h"
#include "game/Scripts/Battle/Skills/SkillData.h"

namespace vesk {
namespace {

/// Runs on the routine runner, so it holds the group by handle: a tile may be gone before its fade ends.
Routine FadeIn(Ref<CanvasGroup> group, float seconds) {
  group->SetAlpha(0);
  // Each frame adds its share of the duration: with 0.5 seconds and frames of 0.1 seconds, alpha
  // grows by about 0.2 a frame.
  for (float alpha = 0; alpha < 1;) {
    co_await NextFrame{};
    if (!group) co_return;
    alpha += Time::Delta() / seconds;
    group->SetAlpha(alpha);
  }
  // The last step can overshoot, so the end value is set exactly.
  group->SetAlpha(1);
}

}  // namespace

void SkillTileView::Describe(Fields& f) {
  f("canvasGroup", _canvasGroup);
  f("skillImage", _skillImage);
  f("equippedSign", _equippedSign);
  f("level", _level);
  f("progressBar", _progressBar);
  f("progressCount", _progressCount);
  f("newObject", _newObject);
  f.Optional("button", _button);
  f("upgradableSign", _upgradableSign);
  f("progressNegativeColor", _progressNegativeColor);
  f("progressActiveColor", _progressActiveColor);
  f.Optional("newGlow", _newGlow);
  f("glowsWhenNew", _glowsWhenNew);
  f("cardShowDuration", _cardShowDuration);
  f.Check(_cardShowDuration > 0, "cardShowDuration must be above 0");
}

void SkillTileView::Woke() {
  if (_button) _button->OnClick.Add(this, &SkillTileView::OnClick);
}

void SkillTileView::SetUP(const SkillData& data, bool isShow, std::function<void()> onClick) {
  _skillImage->SetSprite(data.Icon);
  // Levels are stored from 0 and shown from 1.
  Localizer::Localize(*_level, "level_num", data.Level + 1);
  const bool isUpgradable = data.IsUpgradable();
  _progressBar->SetColor(isUpgradable ? _progressActiveColor : _progressNegativeColor);
  _upgradableSign->SetActive(isUpgradable);
  if (data.Level >= data.MaxLevel) {
    _progressBar->SetFillAmount(1);
    _progressCount->SetText("MAX");
  } else {
    const float need = static_cast<float>(data.MaxProgress);
    // Progress 3 of 12 fills a quarter of the bar. A need of zero shows a full bar instead of
    // dividing by it.
    _progressBar->SetFillAmount(need > 0 ? static_cast<float>(data.Progress) / need : 1);
    _progressCount->SetText(Format("{0}/{1}", data.Progress, data.MaxProgress));
  }
  _newObject->SetActive(data.IsNew);
  if (_newGlow) _newGlow->SetActive(data.IsNew && _glowsWhenNew);
  // A fade still running would overwrite the alpha set next on its following frame.
  _fade.Stop();
  _canvasGroup->SetAlpha(isShow ? 1 : 0);
  _equippedSign->SetActive(data.IsEquipped);
  _onClick = std::move(onClick);
  if (_button) _button->SetInteractable(static_cast<bool>(_onClick));
}

void SkillTileView::OnClick() {
  Ev::EventManager::TriggerEvent("SkillTileView_OnClick");
  // A copy, because the action may set this tile up afresh.
  if (const auto onClick = _onClick) onClick();
}

void SkillTileView::Show() {
  _fade.Stop();
  _fade = RoutineRunner::Instance()->Run(FadeIn(Ref<CanvasGroup>(_canvasGroup), _cardShowDuration));
}

void SkillTileView::Hide() {
  _fade.Stop();
  _canvasGroup->SetAlpha(0);
}

}  // namespace vesk

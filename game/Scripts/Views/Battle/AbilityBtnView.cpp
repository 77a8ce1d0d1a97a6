/*
 * Passes clicks on to an action that SetUP supplies and can replace, and dims and blocks the
 * button while it is inactive. DoSkillBtnView adds a circle whose fill shows progress.
 */
#include "game/Scripts/Views/Battle/AbilityBtnView.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

namespace vesk {
namespace {

constexpr float kUsedAlpha = 0.5F;

}  // namespace

void AbilityBtnView::Describe(Fields& f) {
  f("clickBtn", _clickBtn);
  f("icon", _icon);
}

// Subscribed once here rather than in SetUP, so repeated set-ups swap the action without piling up
// handlers.
void AbilityBtnView::Started() { _clickBtn->OnClick.Add(this, &AbilityBtnView::OnClick); }

void AbilityBtnView::SetUP(const Sprite& icon, Action onClick, bool isActive) {
  _icon->SetSprite(icon);
  _onClick = std::move(onClick);
  SetBtnActive(isActive);
}

void AbilityBtnView::SetBtnActive(bool isActive) {
  _isActive = isActive;
  _icon->SetAlpha(isActive ? 1 : kUsedAlpha);
  _clickBtn->SetInteractable(isActive);
}

void AbilityBtnView::OnClick() {
  // An empty action is allowed and makes the click do nothing.
  if (_isActive && _onClick) _onClick();
}

void DoSkillBtnView::Describe(Fields& f) {
  AbilityBtnView::Describe(f);
  f("progressCircle", _progressCircle);
}

void DoSkillBtnView::SetUP(const Sprite& icon, Action onClick, bool isActive) {
  AbilityBtnView::SetUP(icon, std::move(onClick), isActive);
  // Clears the progress left from an earlier set-up.
  SetProgress(0);
}

void DoSkillBtnView::SetProgress(float progress) { _progressCircle->SetFillAmount(progress); }

}  // namespace vesk

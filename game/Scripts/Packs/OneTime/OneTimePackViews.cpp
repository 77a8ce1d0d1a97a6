/*
 * Drives the offer's views, its button and its countdown from the saved ownership and the time
 * window. The presenter follows two signals and also polls, since no signal tells it that the
 * window has run out. The countdown polls at the same pace.
 */
#include "game/Scripts/Packs/OneTime/OneTimePackViews.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Util/CountdownText.h"
#include "game/Scripts/Packs/OneTime/OneTimePackOwnedState.h"
#include "game/Scripts/Packs/OneTime/OneTimePackTime.h"

namespace vesk {
namespace {

constexpr float kRefreshSeconds = 0.5F;

}  // namespace

void OneTimePackPresenter::Describe(Fields& f) { f("purchaseViews", _purchaseViews); }

void OneTimePackPresenter::Enabled() {
  isPurchased = OneTimePackOwnedState::IsOwned();
  // IsTimeOver is false until the window has been read in this run. On a first enabling after the
  // window has ended, the IsActive call below does that reading and hides the views, and the next
  // refresh in Step finishes.
  if (isPurchased || OneTimePackTime::IsTimeOver()) {
    Finish();
    return;
  }
  OneTimePackOwnedState::OnValueChanged().Add(this, &OneTimePackPresenter::OnOwnedChanged);
  OneTimePackTime::OnActivated().Add(this, &OneTimePackPresenter::OnActivated);
  Show(OneTimePackTime::IsActive());
}

void OneTimePackPresenter::Disabled() {
  OneTimePackOwnedState::OnValueChanged().Remove(this, &OneTimePackPresenter::OnOwnedChanged);
  OneTimePackTime::OnActivated().Remove(this, &OneTimePackPresenter::OnActivated);
}

void OneTimePackPresenter::Step() {
  _sinceRefresh += Time::Delta();
  if (_sinceRefresh < kRefreshSeconds) return;
  // Starts again from zero; any time beyond the half second is dropped.
  _sinceRefresh = 0;
  if (isPurchased || OneTimePackTime::IsTimeOver()) {
    Finish();
  } else {
    Show(OneTimePackTime::IsActive());
  }
}

void OneTimePackPresenter::OnOwnedChanged(bool owned) {
  isPurchased = owned;
  // Not owned and not over changes nothing here; the next refresh shows the right state.
  if (owned || OneTimePackTime::IsTimeOver()) Finish();
}

void OneTimePackPresenter::OnActivated() {
  if (isPurchased || OneTimePackTime::IsTimeOver()) {
    Finish();
  } else {
    Show(OneTimePackTime::IsActive());
  }
}

void OneTimePackPresenter::Finish() {
  Show(false);
  // Switching itself off also ends the polling in Step.
  SetEnabled(false);
}

void OneTimePackPresenter::Show(bool isShown) {
  for (const Ref<Node>& view : _purchaseViews) {
    if (view) view->SetActive(isShown);
  }
}

void OneTimePackTimeButton::Describe(Fields& f) { f("button", _button); }

void OneTimePackTimeButton::Woke() {
  // Opens the pop-up only; the window is not started from here.
  _button->OnClick.Add(this, [] { PopUpManager::Instance()->Open(PopUpKey::ONE_TIME_PACK); });
}

void OneTimePackTimeView::Describe(Fields& f) { f("text", _text); }

void OneTimePackTimeView::Step() {
  _sinceRefresh += Time::Delta();
  if (_sinceRefresh < kRefreshSeconds) return;
  _sinceRefresh = 0;
  ShowTimeLeft();
}

// RemainingTime does not load the save, so the figure is right only after something else, such as
// the presenter's IsActive, has read the window.
void OneTimePackTimeView::ShowTimeLeft() { _text->SetText(CountdownText::Padded(OneTimePackTime::RemainingTime())); }

}  // namespace vesk

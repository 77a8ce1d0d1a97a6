/*
 * Keeps the display of the two bonus states current by polling their models instead of listening
 * for changes. The time views rewrite the countdown at short intervals, while their effect text is
 * set once at start. The presenter compares the models with the flags of its last refresh and
 * switches only the nodes whose state differs.
 */
#include "game/Scripts/Shop/BonusStateViews.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/CountdownText.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Models/Player/BonusStates.h"

namespace vesk {
namespace {

// Twice a second, so that a countdown in whole seconds lags by no more than about half a second.
constexpr float kTimeRefreshSeconds = 0.5F;
constexpr float kMarkerRefreshSeconds = 1;

}  // namespace

template <class Model>
void BonusTimeView<Model>::Describe(Fields& f) {
  f("text", _text);
  f("count", _count);
}

template <class Model>
void BonusTimeView<Model>::Started() {
  ShowTimeLeft();
  _count->SetText(EffectText());
}

template <class Model>
void BonusTimeView<Model>::Step() {
  _sinceRefresh += Time::Delta();
  if (_sinceRefresh < kTimeRefreshSeconds) return;
  // The excess is dropped, not carried over: 0.4 plus a frame of 0.2 gives 0.6, which refreshes
  // and starts again at 0.
  _sinceRefresh = 0;
  ShowTimeLeft();
}

template <class Model>
void BonusTimeView<Model>::ShowTimeLeft() {
  _text->SetText(CountdownText::Padded(GetModel<Model>().Data.EndTime - DTTM::Now()));
}

std::string BonusCashTimeView::EffectText() const { return "x" + ToText(GameConstant::Get().BonusCashMultiple); }

std::string BonusProductTimeView::EffectText() const { return "+" + ToText(GameConstant::Get().BonusProductCount); }

// The template's members are defined in this source file, so each model has to be instantiated
// here for other files to link against them.
template class BonusTimeView<ModelBonusCashState>;
template class BonusTimeView<ModelBonusProductState>;

void BonusStateViewPresenter::Describe(Fields& f) {
  f("object", _object);
  f("productView", _productView);
  f("cashView", _cashView);
}

bool BonusStateViewPresenter::IsCashActive() { return GetModel<ModelBonusCashState>().Data.IsActivated(); }

bool BonusStateViewPresenter::IsProductActive() { return GetModel<ModelBonusProductState>().Data.IsActivated(); }

void BonusStateViewPresenter::Started() {
  // Forced, because the flags start as false and say nothing about how the nodes were left in the
  // scene.
  Refresh(true);
  _hasStarted = true;
}

void BonusStateViewPresenter::Enabled() {
  if (_hasStarted) Refresh(false);
}

void BonusStateViewPresenter::Step() {
  _sinceRefresh += Time::Delta();
  if (_sinceRefresh < kMarkerRefreshSeconds) return;
  _sinceRefresh = 0;
  Refresh(false);
}

// Only what changed is touched, so that a layout or an animation that moved the parts keeps them.
void BonusStateViewPresenter::Refresh(bool force) {
  // Taken before the flags are overwritten. If cash ends while product still runs, the cash part
  // is hidden but the marker as a whole stays untouched.
  const bool wasActivated = isActivated();
  const bool isCash = IsCashActive();
  const bool isProduct = IsProductActive();
  if (force || isCash != _isCashActivated) _cashView->SetActive(isCash);
  if (force || isProduct != _isProductActivated) _productView->SetActive(isProduct);
  _isCashActivated = isCash;
  _isProductActivated = isProduct;
  if (force || isActivated() != wasActivated) _object->SetActive(isActivated());
}

}  // namespace vesk

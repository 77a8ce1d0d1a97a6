/*
 * Keeps a run-wide list of enabled views, which the presenter fills in from ModelLifeState. A view
 * adds itself before it raises onAdd, and the presenter refreshes the whole list when enabled, so
 * either may come first. Model signals lead to Refresh, which rereads the model and ignores the
 * values sent.
 */
#include "framework/Life/LifeView.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Life/ModelLifeState.h"
#include "framework/Localize/Localizer.h"

namespace vesk {
namespace {

struct LifeViews {
  std::vector<Ref<LifeView>> instanceList;
  Signal<LifeView&> onAdd;
};

}  // namespace

const std::vector<Ref<LifeView>>& LifeView::InstanceList() { return PerRun<LifeViews>().instanceList; }

Signal<LifeView&>& LifeView::onAdd() { return PerRun<LifeViews>().onAdd; }

void LifeView::Describe(Fields& f) {
  f("lifeCnt", _lifeCnt);
  f("recoveringTime", _recoveringTime);
  f("plusButton", _plusButton);
  f("isButtonHide", _isButtonHide);
}

void LifeView::Enabled() {
  PerRun<LifeViews>().instanceList.emplace_back(this);
  onAdd().Raise(*this);
}

void LifeView::Started() {
  _plusButton->OnClick.Add(this, [] { PopUpManager::Instance()->Open(PopUpKey::ADD_LIFE); });
}

void LifeView::Disabled() { std::erase(PerRun<LifeViews>().instanceList, this); }

void LifeView::SetCount(int count) {
  _lifeCnt->SetText(std::to_string(count));
  // With _isButtonHide set, the button's active state is left as it is; it is not switched off
  // here.
  if (!_isButtonHide) _plusButton->GetNode().SetActive(true);
}

void LifeView::SetTime(float seconds) {
  // The sign is dropped, because the remaining time falls below zero when a period has run out and
  // the model has not yet been updated. 95 seconds show as 01:35.
  const TimeSpan time = TimeSpan::FromSeconds(std::abs(seconds));
  _recoveringTime->SetText(Format("{0:00}:{1:00}", time.Minutes(), time.Seconds()));
}

void LifeView::SetFull() { Localizer::Localize(*_recoveringTime, "full"); }

void LifeViewPresenter::Enabled() {
  _model = &GetModel<ModelLifeState>();
  Refresh();
  _model->OnLifeDown.Add(this, &LifeViewPresenter::Refresh);
  _model->OnLifeUp.Add(this, &LifeViewPresenter::Refresh);
  _model->OnUpdatedRemainingTime.Add(this, &LifeViewPresenter::Refresh);
  LifeView::onAdd().Add(this, &LifeViewPresenter::Show);
}

void LifeViewPresenter::Disabled() {
  LifeView::onAdd().RemoveAll(this);
  if (!_model) return;
  _model->OnLifeDown.RemoveAll(this);
  _model->OnLifeUp.RemoveAll(this);
  _model->OnUpdatedRemainingTime.RemoveAll(this);
}

void LifeViewPresenter::Refresh() {
  // A copy, so that a view enabled or disabled while another is being shown cannot upset the loop.
  const std::vector<Ref<LifeView>> views = LifeView::InstanceList();
  for (const auto& view : views) Show(*view);
}

void LifeViewPresenter::Show(LifeView& view) {
  view.SetCount(_model->RemainingLife());
  if (_model->IsRecovering) {
    view.SetTime(_model->RemainingRecoveringTime());
  } else {
    view.SetFull();
  }
}

}  // namespace vesk

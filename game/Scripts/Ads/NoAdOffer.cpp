/*
 * Ties the no-ad pop-up and its entry points to the no-ad state. The pop-up closes itself when the
 * state turns on, and the two presenters work out their visibility when enabled and then follow
 * signals.
 */
#include "game/Scripts/Ads/NoAdOffer.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/NoAd/NoAdState.h"
#include "game/Scripts/Ads/InterstitialTrigger.h"

namespace vesk {

// The second callback is dropped, so a caller that passes one will not hear from it.
void PopUpNoAd::Open(Callback onClose, Callback) { PopUpBase::Open(std::move(onClose)); }

void PopUpNoAd::Enabled() { NoAdState::OnValueChanged().Add(this, &PopUpNoAd::OnValueChanged); }

void PopUpNoAd::Disabled() { NoAdState::OnValueChanged().Remove(this, &PopUpNoAd::OnValueChanged); }

void PopUpNoAd::OnValueChanged(bool isNoAd) {
  if (isNoAd) Close();
}

void NoAdButton::Describe(Fields& f) { f("button", _button); }

void NoAdButton::Started() { _button->OnClick.Add(this, &NoAdButton::Open); }

void NoAdButton::Open() { PopUpManager::Instance()->Open(PopUpKey::NO_AD); }

void NoAdButtonPresenter::Describe(Fields& f) { f("obj", _obj); }

bool NoAdButtonPresenter::IsActive() {
  return InterstitialTrigger::IsStoryFarEnough() && InterstitialTrigger::IsViewed() && !NoAdState::IsNoAd();
}

void NoAdButtonPresenter::Enabled() {
  // The first interstitial can close while this is already enabled, and the signal makes the
  // button appear without a reload.
  InterstitialTrigger::onInterstitialView().Add(this, &NoAdButtonPresenter::Show);
  Show();
  NoAdState::OnValueChanged().Add(this, &NoAdButtonPresenter::OnValueChanged);
}

void NoAdButtonPresenter::Disabled() {
  InterstitialTrigger::onInterstitialView().Remove(this, &NoAdButtonPresenter::Show);
  NoAdState::OnValueChanged().Remove(this, &NoAdButtonPresenter::OnValueChanged);
}

void NoAdButtonPresenter::Show() { _obj->SetActive(IsActive()); }

// A term that ends does not bring the button back until it is next enabled.
void NoAdButtonPresenter::OnValueChanged(bool isNoAd) {
  if (isNoAd) _obj->SetActive(false);
}

void EnableNoAd::Describe(Fields& f) {
  f("obj", obj);
  f("objs", objs);
}

bool EnableNoAd::IsActive() {
  // Tests only that interstitials are not switched off by -1, not how far the player has come.
  return GameConstant::Get().InterstitialStartStory != -1 && InterstitialTrigger::IsViewed() && !NoAdState::IsNoAd();
}

// Told by the no-ad state rather than by the store, so that it hears a delivered product once the state has it.
void EnableNoAd::Enabled() {
  NoAdState::OnValueChanged().Add(this, &EnableNoAd::OnValueChanged);
  // Reads the state on enabling, since changes made while disabled were not heard.
  Show();
}

void EnableNoAd::Disabled() { NoAdState::OnValueChanged().Remove(this, &EnableNoAd::OnValueChanged); }

void EnableNoAd::Show() {
  // Worked out once so that all nodes agree. This runs on changes both ways, so the nodes can
  // return when a no-ad term ends, and empty references are skipped.
  const bool isActive = IsActive();
  if (obj) obj->SetActive(isActive);
  for (const auto& node : objs) {
    if (node) node->SetActive(isActive);
  }
}

}  // namespace vesk

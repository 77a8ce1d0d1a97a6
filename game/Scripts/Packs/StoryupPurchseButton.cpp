/*
 * Shows the button only while remote config enables the offer and its end time has not passed,
 * deciding again whenever the component is enabled or the pop-up closes.
 */
#include "game/Scripts/Packs/StoryupPurchseButton.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Packs/StoryupTimeView.h"

namespace vesk {
namespace {

void OpenOffer() { PopUpManager::Instance()->Open(PopUpKey::StoryupPurchase); }

}  // namespace

void StoryupPurchseButton::Describe(Fields& f) { f("button", _button); }

void StoryupPurchseButton::Woke() {
  const auto popUp = PopUpManager::Instance()->Get<PopUpBase>(PopUpKey::StoryupPurchase);
  popUp->OnClose.Add(this, &StoryupPurchseButton::Refresh);
  _button->OnClick.Add(this, OpenOffer);
}

void StoryupPurchseButton::Refresh() {
  const bool isRunning = GameConstant::Get().EnableStoryupPurchase && StoryupTimeView::EndTime() >= DTTM::Now();
  _button->GetNode().SetActive(isRunning);
  if (!isRunning || !StoryupTimeView::FourceView()) return;
  // Cleared before opening, because closing the pop-up runs Refresh again, which would otherwise
  // open it a second time.
  StoryupTimeView::SetFourceView(false);
  OpenOffer();
}

}  // namespace vesk

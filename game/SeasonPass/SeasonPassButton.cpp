/*
 * Shows the pass's state on the battle screen and in the shop, and drives the season's life from
 * there. The button checks the season when it is enabled and when a battle ends, changes the
 * shared record, and then redraws itself from it. The time view passes the record's timer and
 * finish check on to its base class. The shop entry follows the purchase event and the record to
 * decide whether it takes up room.
 */
#include "game/SeasonPass/SeasonPassButton.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Events/GameEvents.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/SeasonPass/ModelSeasonPass.h"
#include "game/SeasonPass/PopUpSeasonPass.h"

namespace vesk {
namespace {

constexpr float kShopEntryHeight = 440;

SeasonPassData& Record() { return GetModel<ModelSeasonPass>().Data; }

}  // namespace

void SeasonPassButton::Describe(Fields& f) {
  f("button", _button);
  f("batchObj", _batchObj);
  f("numText", _numText);
  f("fillImage", _fillImage);
}

SeasonPassData& SeasonPassButton::Season() { return Record(); }

void SeasonPassButton::Enabled() {
  // The check comes first because it may start or end a season, which the redraw then shows.
  OnCheck();
  ViewUpdate();
}

void SeasonPassButton::Started() {
  _button->OnClick.Add(this, &SeasonPassButton::OpenPop);
  ViewUpdate();
  // Paired with `Destroyed`, not with `Disabled`, so that hiding does not cut off the battle
  // events that restart a season.
  GameEvents::OnEvent().Add(this, &SeasonPassButton::OnEvent);
}

void SeasonPassButton::Destroyed() { GameEvents::OnEvent().Remove(this, &SeasonPassButton::OnEvent); }

void SeasonPassButton::OpenPop() { Season().OpenPop(); }

void SeasonPassButton::OnCheck() {
  SeasonPassData& season = Season();
  if (!GameConstant::Get().EnableSeasonPass || !SeasonPassData::IsUnlock()) return;
  // This must come before the end test: a season that starts in the future also ends there, and
  // would otherwise pass for a running one.
  season.CheckIrregular();
  // `End` sets the flag, so the end is announced once a season. An ended season is not replaced
  // here; that waits for a battle's end a day or more later.
  if (season.IsEndTime() && !season.IsEnd) {
    PopUpSeasonPassEnd::Open(Localizer::Localize(season.PassNameKey));
    season.End();
  } else if (season.IsNonStart()) {
    season.StartSeasonPass();
    ViewUpdate();
  }
}

void SeasonPassButton::ViewUpdate() {
  // The node is switched before the badge is worked out, because `SetBatchAvtive` reads whether it
  // is active.
  _button->GetNode().SetActive(Season().IsButtonView());
  CheckBatch();
}

void SeasonPassButton::CheckBatch() {
  const SeasonPassData& season = Season();
  const int claimable = season.GetReciveCount();
  SetBatchAvtive(claimable > 0);
  _numText->SetText(std::to_string(claimable));
  // With 2 keys of 5 the bar stands at 0.4. The casts keep the division from being done in
  // integers.
  _fillImage->SetFillAmount(static_cast<float>(season.KeyCount) /
                            static_cast<float>(GameConstant::Get().SeasonPassRewardNeedCount));
}

void SeasonPassButton::SetBatchAvtive(bool active) { _batchObj->SetActive(active && _button->GetNode().IsActive()); }

void SeasonPassButton::StartSeasonPass() {
  Season().StartSeasonPass();
  ViewUpdate();
}

void SeasonPassButton::OnEvent(const GameEvent& gameEvent) {
  const std::string& name = gameEvent.Name;
  if (name == ModelSeasonPass::SEASON_PASS_RECIVE || name == ModelSeasonPass::SEASON_PASS_PURCHASED) {
    CheckBatch();
  } else if (name == ModelSeasonPass::SEASON_PASS_START) {
    ViewUpdate();
  } else if (name == EventKind::COMPLETE || name == EventKind::GAME_OVER || name == EventKind::RETIRE) {
    // If the season ended at noon, a battle that ends that evening changes nothing, and one that
    // ends after noon the next day starts a new season.
    if (Season().IsBattleEndStartState()) StartSeasonPass();
  }
}

std::string SeasonPassTimeView::TimeLeft() { return Record().GetTimer(); }

void SeasonPassTimeView::EndIfOver() { Record().CheckFinish(); }

void SeasonPassShop::Describe(Fields& f) { f("shopButton", _shopButton); }

void SeasonPassShop::Woke() {
  _shopButton->OnClick.Add(this, [this] {
    // The callback may run after this entry is gone, so it holds a `Ref` and tests it instead of
    // using `this`.
    PopUpManager::Instance()->Open(PopUpKey::SeasonPassPurchase, [self = Ref(this)] {
      if (self) self->Refresh();
    });
  });
}

void SeasonPassShop::Enabled() {
  // Purchases made while the entry was disabled were not heard, so it reads the record afresh.
  Refresh();
  GameEvents::OnEvent().Add(this, &SeasonPassShop::OnEvent);
}

void SeasonPassShop::Disabled() { GameEvents::OnEvent().Remove(this, &SeasonPassShop::OnEvent); }

void SeasonPassShop::OnEvent(const GameEvent& gameEvent) {
  if (gameEvent.Name == ModelSeasonPass::SEASON_PASS_PURCHASED) Refresh();
}

void SeasonPassShop::Refresh() {
  const SeasonPassData& season = Record();
  const bool isOnSale = !season.IsPurchase && season.IsButtonView();
  Node& entry = GetNode();
  // The entry keeps its width and drops to no height, so it takes up no vertical space. Its own
  // node stays active and just the button is switched off.
  entry.SetSize({entry.Size().x, isOnSale ? kShopEntryHeight : 0});
  _shopButton->GetNode().SetActive(isOnSale);
}

}  // namespace vesk

#include "game/Scripts/Shop/EventBoostOffers.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "game/Scripts/MasterDatas/Modes/EventBoostIAPInfo.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"

namespace vesk {

void EventBoostOffer::Describe(Fields& f) {
  f.Required("itemKind", _itemKind);
  f("buy", _buy);
  f("owned", _owned);
}

void EventBoostOffer::Enabled() {
  GetModel<ModelEventProgress>().Data.OnIAPBoostAdded.Add(this, &EventBoostOffer::Refresh);
  Refresh();
}

void EventBoostOffer::Disabled() { GetModel<ModelEventProgress>().Data.OnIAPBoostAdded.RemoveAll(this); }

void EventBoostOffer::Refresh() {
  const EventBoostData* boost = PlayModeManager::GetEventBoostByIAP(_itemKind);
  const bool isOwned = boost && PlayModeManager::IsActivatedBoost(boost->ID);
  _buy->SetActive(!isOwned);
  _owned->SetActive(isOwned);
}

void EventBoostOffers::Describe(Fields& f) { f("content", _content); }

void EventBoostOffers::Enabled() {
  if (const auto manager = PlayModeManager::Instance()) {
    manager->OnModeChanged.Add(this, &EventBoostOffers::OnModeChanged);
  }
  Refresh();
}

void EventBoostOffers::Disabled() {
  if (const auto manager = PlayModeManager::Instance()) manager->OnModeChanged.RemoveAll(this);
}

void EventBoostOffers::Refresh() {
  _content->SetActive(PlayModeManager::GetPlayMode() == ModeWQ::Event && PlayModeManager::IsJoinedEvent());
}

}  // namespace vesk

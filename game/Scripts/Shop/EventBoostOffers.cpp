/*
 * Fills the shop's boost tiles for the event that is being played and hides the group at other
 * times. Refresh looks up the boost sold under each tile's item kind and hands it to the tile with
 * the event's icons and whether it is owned. It runs on enabling, on a change of mode and when a
 * boost is added.
 */
#include "game/Scripts/Shop/EventBoostOffers.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Modes/EventBoostIAPInfo.h"
#include "game/Scripts/MasterDatas/Modes/EventListInfo.h"
#include "game/Scripts/Models/Progress/ModelEventProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"

namespace vesk {

void ShopItemEventBoostView::Describe(Fields& f) {
  f.Required("ItemKind", _itemKind);
  f("eventIcon", _eventIcon);
  f("potionText", _potionText);
  f("cashIcon", _cashIcon);
  f("productionIcon", _productionIcon);
  f("cashText", _cashText);
  f("productionText", _productionText);
  f("potionObj", _potionObj);
  f("cashObj", _cashObj);
  f("productionObj", _productionObj);
  f("activatedObj", _activatedObj);
  f("deactivatedObj", _deactivatedObj);
}

void ShopItemEventBoostView::SetUP(const EventBoostData* boost, const Sprite& eventIcon, const Sprite& cashIcon,
                                   const Sprite& productionIcon, bool isActivated) {
  // Set in both directions, so a tile hidden for one event comes back when a later one has a boost
  // for it. The return below keeps a null boost from being read.
  GetNode().SetActive(boost != nullptr);
  if (!boost) return;
  _eventIcon->SetSprite(eventIcon);
  _potionObj->SetActive(boost->HasPotion());
  _potionText->SetText(ToText(boost->PotionAmount));
  _cashObj->SetActive(boost->HasCashGainRate());
  _cashIcon->SetSprite(cashIcon);
  // The rate is a fraction, which P0 writes as a whole percentage: 0.5 reads as 50%.
  Localizer::Localize(*_cashText, "event_shop_gained", Format("{0:P0}", boost->CashGainRate));
  _productionObj->SetActive(boost->HasProductionSpeedRate());
  _productionIcon->SetSprite(productionIcon);
  Localizer::Localize(*_productionText, "event_shop_production", Format("{0:P0}", boost->ProductionSpeedRate));
  _activatedObj->SetActive(isActivated);
  _deactivatedObj->SetActive(!isActivated);
}

void EventBoostOffers::Describe(Fields& f) {
  f("eventBoostGroup", _eventBoostGroup);
  f("eventBoostItems", _eventBoostItems);
}

void EventBoostOffers::Enabled() {
  if (const auto manager = PlayModeManager::Instance()) {
    manager->OnModeChanged.Add(this, &EventBoostOffers::OnModeChanged);
  }
  GetModel<ModelEventProgress>().Data.OnIAPBoostAdded.Add(this, &EventBoostOffers::Refresh);
  // Nothing is heard while the component is disabled, so whatever changed in the meantime is
  // caught up on here.
  Refresh();
}

void EventBoostOffers::Disabled() {
  // The manager may be absent, as in Enabled, whereas the model is reached without such a test.
  if (const auto manager = PlayModeManager::Instance()) manager->OnModeChanged.RemoveAll(this);
  GetModel<ModelEventProgress>().Data.OnIAPBoostAdded.RemoveAll(this);
}

// Shown only while an event is played: a boost lasts for the event it was bought in.
void EventBoostOffers::Refresh() {
  const bool isShown = PlayModeManager::GetPlayMode() == ModeWQ::Event && PlayModeManager::IsJoinedEvent();
  _eventBoostGroup->SetActive(isShown);
  // Leaves before the event's data is asked for, which is needed only while an event is played.
  if (!isShown) return;
  const EventInfo& event = PlayModeManager::GetEventInfo();
  for (const Ref<ShopItemEventBoostView>& item : _eventBoostItems) {
    const EventBoostData* boost = PlayModeManager::GetEventBoostByIAP(item->ItemKind());
    item->SetUP(boost, event.Icon, event.CashIcon, event.ProductIcon,
                boost && PlayModeManager::IsActivatedBoost(boost->ID));
  }
}

}  // namespace vesk

/*
 * Handles a delivery in two stages: the story-up view is reset whatever the pack, and only a
 * skill-energy pack goes on to the wallet, the save and the icon effect. Deliveries are heard
 * between Enabled and Disabled, so one raised while the component is off passes it by.
 */
#include "game/Scripts/Packs/Grants/CheckSkillEnergyPurchase.h"

#include "engine/assets/Fields.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Effects/IconEffect.h"
#include "framework/Events/GameEvents.h"
#include "framework/Sound/SoundManager.h"
#include "game/Scripts/MasterDatas/Packs/PackDefinition.h"
#include "game/Scripts/Packs/PackDelivery.h"
#include "game/Scripts/Packs/StoryupTimeView.h"

namespace vesk {

void CheckSkillEnergyPurchase::Describe(Fields& f) { f("skillIconEffect", _skillIconEffect); }

void CheckSkillEnergyPurchase::Enabled() {
  PackDelivery::OnPackDelivered().Add(this, &CheckSkillEnergyPurchase::OnPackDelivered);
}

void CheckSkillEnergyPurchase::Disabled() {
  PackDelivery::OnPackDelivered().Remove(this, &CheckSkillEnergyPurchase::OnPackDelivered);
}

void CheckSkillEnergyPurchase::OnPackDelivered(const PackDefinition& pack) {
  // Kept ahead of the type check, which returns early for other packs and would leave their offer
  // running.
  StoryupTimeView::SetEndTime(DateTime::MinValue());
  StoryupTimeView::SetFourceView(false);

  const auto* energy = dynamic_cast<const IAPItemSkillEnergyPack*>(&pack);
  if (!energy) return;
  auto& wallet = GetModel<ModelWalletDouble>();
  wallet.Add(CurrencyKindDouble::Potion, energy->Amount);
  wallet.Save();
  GameEvents::OnSave().Raise();
  // The wallet is already paid and saved, so the callback only plays the sound.
  _skillIconEffect->RunEffect(energy->Amount, [](int) { SoundManager::Instance()->Play("coin"); });
}

}  // namespace vesk

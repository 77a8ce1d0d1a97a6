/*
 * Keeps one flag per reason for the dot, and ChangeBatch turns the outcome into the dot and a
 * click subscription. Started ranks the reasons: balances first, then unseen heroes, then
 * equipment. Afterwards the wallet, hero, equipment and timeline signals each update their own
 * flag. Hero and equipment news is ignored while another reason is set, and a tap clears the
 * balance flags only.
 */
#include "game/Scripts/Views/Badges/CardTabBadgePresenter.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/UIs/Shell/CardSubTabs.h"
#include "game/Scripts/UIs/Tabs/TabCell.h"
#include "game/Scripts/Views/Badges/UnseenHeroes.h"

namespace vesk {
namespace {

/// Rune potions buy steps of the rune tree one at a time.
constexpr double kRunePotionsWorthSpending = 1;

// A sub-tab that cannot be opened has nothing to call the player to.
bool IsSubTabOpen(int tab) {
  const CardSubTabs* screen = CardSubTabs::Find();
  // Without a card screen, all sub-tabs count as closed.
  return screen && screen->IsTabOpen(tab);
}

double Balance(CurrencyKindDouble kind) { return GetModel<ModelWalletDouble>().GetCount(kind); }

bool IsCardFlag(double gems) { return gems >= GameConstant::Get().NeedGemToBuyCard; }
bool IsPotionFlag(double potions) { return potions >= GameConstant::Get().NeedPotionToBuySkill; }
bool IsRunePotionFlag(double runePotions) {
  // The tab is checked only when this is asked, so opening it does not set the flag by itself; the
  // next change of rune potions does.
  return IsSubTabOpen(CardSubTabs::kRunesTab) && runePotions >= kRunePotionsWorthSpending;
}

}  // namespace

void CardTabBadgePresenter::Describe(Fields& f) {
  f("badge", _badge);
  f("tabCell", _tabCell);
}

bool CardTabBadgePresenter::IsHeroUnlocked() {
  return ModelLevelOfStage::IsUnlockHero() && IsSubTabOpen(CardSubTabs::kHeroesTab);
}

void CardTabBadgePresenter::Started() {
  GetModel<ModelWalletDouble>().OnValueChanged.Add(this, &CardTabBadgePresenter::OnWalletValueChanged);
  OwnedHeroData& heroes = GetModel<ModelOwnedHero>().Data;
  heroes.OnHeroValueChanged.Add(this, &CardTabBadgePresenter::OnHeroValueChanged);
  heroes.OnEquipmentValueChanged.Add(this, &CardTabBadgePresenter::OnEquipmentValueChanged);
  GetModel<ModelLevelOfStage>().Data.OnTimelineChanged.Add(this, &CardTabBadgePresenter::OnTimelineChanged);

  // The chain stops at the first flag that holds. With enough gems, the potion flags stay false
  // until a change of their own balance sets them.
  cardBadge = IsCardFlag(Balance(CurrencyKindDouble::Gem));
  if (!cardBadge) potionBadge = IsPotionFlag(Balance(CurrencyKindDouble::Potion));
  if (!cardBadge && !potionBadge) runePotionBadge = IsRunePotionFlag(Balance(CurrencyKindDouble::RunePotion));
  if (cardBadge || potionBadge || runePotionBadge) {
    ChangeBatch(true);
  } else if (!IsHeroUnlocked()) {
    ChangeBatch(false);
  } else {
    heroBadge = HasUnseenHero();
    if (!heroBadge) equipmentBadge = HasUnseenEquipment();
    ChangeBatch(heroBadge || equipmentBadge);
  }
}

void CardTabBadgePresenter::ChangeBatch(bool show) {
  _badge->SetActive(show);
  // Adds or removes the click handler only when the state flips, so it is never subscribed twice.
  if (show == _isListening) return;
  _isListening = show;
  if (show) {
    _tabCell->OnClick.Add(this, &CardTabBadgePresenter::OnClick);
  } else {
    _tabCell->OnClick.Remove(this, &CardTabBadgePresenter::OnClick);
  }
}

void CardTabBadgePresenter::OnWalletValueChanged(CurrencyKindDouble kind, double /*before*/, double after) {
  bool* flag = nullptr;
  bool now = false;
  switch (kind) {
    case CurrencyKindDouble::Gem: flag = &cardBadge, now = IsCardFlag(after); break;
    case CurrencyKindDouble::Potion: flag = &potionBadge, now = IsPotionFlag(after); break;
    case CurrencyKindDouble::RunePotion: flag = &runePotionBadge, now = IsRunePotionFlag(after); break;
    default: return;
  }
  // A flag that stays the same leaves the dot alone. At a price of 300, going from 500 to 510 gems
  // changes nothing, but after a tap has cleared the flag the same step sets it and shows the dot
  // again.
  if (*flag == now) return;
  *flag = now;
  ChangeBatch(hasBadge());
}

void CardTabBadgePresenter::OnHeroValueChanged() {
  // Past this line no other reason is set, so heroBadge alone can decide the dot. The handler for
  // equipment mirrors this.
  if (!IsHeroUnlocked() || cardBadge || potionBadge || runePotionBadge || equipmentBadge) return;
  const bool now = HasUnseenHero();
  if (now == heroBadge) return;
  heroBadge = now;
  ChangeBatch(heroBadge);
}

void CardTabBadgePresenter::OnEquipmentValueChanged() {
  if (!IsHeroUnlocked() || cardBadge || potionBadge || runePotionBadge || heroBadge) return;
  const bool now = HasUnseenEquipment();
  if (now == equipmentBadge) return;
  equipmentBadge = now;
  ChangeBatch(equipmentBadge);
}

void CardTabBadgePresenter::OnTimelineChanged() {
  if (hasBadge() || !IsHeroUnlocked()) return;
  // Set without a search; a later hero change replaces it with what HasUnseenHero finds, unless
  // another reason is set by then.
  heroBadge = true;
  ChangeBatch(true);
}

void CardTabBadgePresenter::OnClick() {
  ChangeBatch(false);
  // The hero and equipment flags keep their values. While a hero stays unseen, OnHeroValueChanged
  // sees no difference and the dot stays away, but a changed balance flag brings it back through
  // hasBadge.
  cardBadge = potionBadge = runePotionBadge = false;
}

}  // namespace vesk

/*
 * Shows the chosen hero and the worn equipment, and carries out the changes that the equipment
 * pop-ups ask for. The owned-hero model holds the state: the two change handlers read it afresh
 * and redraw the tab, and nothing about the hero is kept here. Pop-up handlers are added in Woke,
 * while the model's events are followed only between Enabled and Disabled. A tap on a slot fills
 * the equipment list, a tap in that list fills the profile, and the profile's events come back to
 * LvUp, Equip and Unequip. Each of these changes the model, saves, then redraws the pop-ups.
 */
#include "game/Scripts/Screens/Card/HeroTabPresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Localize/Localizer.h"
#include "game/Scripts/MasterDatas/Heroes/EquipmentListInfo.h"
#include "game/Scripts/MasterDatas/Heroes/RarityListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/PopUps/Heroes/PopUpEquipmentList.h"
#include "game/Scripts/PopUps/Heroes/PopUpEquipmentProfile.h"
#include "game/Scripts/PopUps/Heroes/PopUpHeroEquip.h"
#include "game/Scripts/PopUps/Heroes/PopUpHeroEquipmentTotalBoost.h"
#include "game/Scripts/PopUps/Heroes/PopUpHeroList.h"
#include "game/Scripts/Views/Heroes/EquipmentView.h"
#include "game/Scripts/Views/Heroes/HeroView.h"

namespace vesk {
namespace {

OwnedHeroData& Heroes() { return GetModel<ModelOwnedHero>().Data; }
PopUpManager& PopUps() { return *PopUpManager::Instance(); }
// Dereferenced at once, as in the other helpers here, so the pop-up must already be known to the
// manager when Woke runs.
PopUpEquipmentProfile& Profile() { return *PopUps().Get<PopUpEquipmentProfile>(PopUpKey::EQUIPMENT_PROFILE); }
PopUpEquipmentList& List() { return *PopUps().Get<PopUpEquipmentList>(PopUpKey::EQUIPMENT_LIST); }

/// Tenths of a per cent, as the equipment writes its own effects.
std::string PercentText(float value) { return Format("{0}%", std::nearbyint(value * 1000) / 10); }

/// A change that the player made by hand reaches the disk at once.
void SaveHeroes() {
  GetModel<ModelOwnedHero>().Save();
  Models::Instance()->Save();
}

}  // namespace

void HeroTabPresenter::SlotEquipmentView::Describe(Fields& f) {
  // A slot left out would keep the enum's zero value, and every lookup by slot would then quietly
  // use that one, so the field is asked for as required.
  f.Required("Slot", Slot);
  f("IconView", IconView);
}

void HeroTabPresenter::Describe(Fields& f) {
  f("heroView", _heroView);
  f("equipmentViews", _equipmentViews);
  f("heroInfoButton", _heroInfoButton);
  f("equipInfoButton", _equipInfoButton);
  // These three labels may be absent from a scene, so each is tested for null before it is
  // written.
  f.Optional("heroName", _heroName);
  f.Optional("heroEffect", _heroEffect);
  f.Optional("heroBoosts", _heroBoosts);
}

// Disabled does not take these handlers off again. They belong here and not in Enabled, where each
// return to the tab would add them once more.
void HeroTabPresenter::Woke() {
  PopUpEquipmentProfile& profile = Profile();
  profile.OnUpgrade.Add(this, &HeroTabPresenter::LvUp);
  profile.OnEquip.Add(this, &HeroTabPresenter::Equip);
  profile.OnUnequip.Add(this, &HeroTabPresenter::Unequip);
  _heroInfoButton->OnClick.Add(this, &HeroTabPresenter::OpenHeroList);
  _heroView->OnClick = [this] { OpenHeroList(); };
  _equipInfoButton->OnClick.Add(this, &HeroTabPresenter::OnClickRuneInfoButton);
}

void HeroTabPresenter::Enabled() {
  OwnedHeroData& heroes = Heroes();
  // Showing the tab counts as seeing the chosen hero. This comes before the handlers are added, so
  // the two draws below already include it.
  if (const auto selected = heroes.GetSelectedHeroFirst()) heroes.ReadHero(selected->ID());
  // Drawn by hand, since changes made while the tab was disabled reached no handler of this
  // component.
  OnHeroValueChanged();
  OnEquipmentValueChanged();
  heroes.OnHeroValueChanged.Add(this, &HeroTabPresenter::OnHeroValueChanged);
  heroes.OnEquipmentValueChanged.Add(this, &HeroTabPresenter::OnEquipmentValueChanged);
}

void HeroTabPresenter::Disabled() {
  // On destruction the models are not looked up at all; the handlers are removed one by one only
  // on an ordinary disable.
  if (IsDestroying()) return;
  Heroes().OnHeroValueChanged.Remove(this, &HeroTabPresenter::OnHeroValueChanged);
  Heroes().OnEquipmentValueChanged.Remove(this, &HeroTabPresenter::OnEquipmentValueChanged);
}

void HeroTabPresenter::OpenHeroList() {
  PopUpHeroList& list = *PopUps().Get<PopUpHeroList>(PopUpKey::HERO_LIST);
  // Set again at each opening, so a tap leads to this presenter's OpenHeroInfo. The list is
  // brought up to date before it is shown.
  list.onTapItem = [this](const OwnedHero& hero) { OpenHeroInfo(hero); };
  list.UpdateView();
  PopUps().Open(PopUpKey::HERO_LIST);
}

void HeroTabPresenter::OnHeroValueChanged() {
  const std::optional<OwnedHero> selected = Heroes().GetSelectedHeroFirst();
  // With no hero chosen, a default Sprite replaces the former hero's icon, and the labels below
  // fall back to their own texts for an empty choice.
  _heroView->SetIconEquipped(selected ? selected->BaseSoldierInfo().Icon : Sprite());
  if (_heroName) {
    _heroName->SetText(Localizer::Localize(selected ? selected->BaseSoldierInfo().NameKey.name : "empty"));
  }
  if (_heroEffect) _heroEffect->SetText(selected ? selected->Description() : Localizer::Localize("hero_none_chosen"));
}

void HeroTabPresenter::OnEquipmentValueChanged() {
  OwnedHeroData& heroes = Heroes();
  const EquipmentListInfo& table = GetData<EquipmentListInfo>();
  for (const SlotEquipmentView& view : _equipmentViews) {
    const std::optional<OwnedEquipment> worn = heroes.GetSelectedEquipmentFirst(view.Slot);
    const std::vector<OwnedEquipment> owned = heroes.GetSlotEquipmentData(view.Slot);
    // The badge looks at every owned piece of the slot, not only the worn one: with three pieces
    // read and a fourth unread, it shows.
    const bool hasUnseen = std::ranges::any_of(owned, [](const OwnedEquipment& item) { return !item.IsRead(); });
    EquipmentView& icon = *view.IconView;
    icon.SetIconEmpty(table.GetEmptyIcon(view.Slot));
    icon.SetIconEquipped(worn ? worn->Info().Icon() : Sprite());
    icon.SetBadge(hasUnseen);
    // The slot is copied into the handler, so a later tap does not depend on the loop's reference.
    // The list is filled at the tap, with what is owned by then.
    icon.OnClick = [this, slot = view.Slot] {
      SetUpPopUpEquipmentList(slot, Heroes());
      PopUps().Open(PopUpKey::EQUIPMENT_LIST);
    };
  }
  // Fractions become text through PercentText: 0.1234 gives 123.4, which rounds to 123 and is
  // written as 12.3%.
  if (_heroBoosts) {
    using enum EquipmentEffectType;
    _heroBoosts->SetText(Localizer::Localize(
        "hero_equipment_boosts", PercentText(heroes.GetHeroEquipmentEffect(Damage)),
        PercentText(heroes.GetHeroEquipmentEffect(HP)), PercentText(heroes.GetHeroEquipmentEffect(Critical)),
        PercentText(heroes.GetHeroEquipmentEffect(MoveSpeed))));
  }
}

void HeroTabPresenter::SetUpPopUpEquipmentList(EquipmentSlot slot, OwnedHeroData& hero) {
  const RarityListInfo& rarities = GetData<RarityListInfo>();
  const Sprite& emptyIcon = GetData<EquipmentListInfo>().GetEmptyIcon(slot);
  // The handler outlives this call. It holds its own copy of the icon but only a reference to the
  // rarities, so that table has to stay in place as long as the list can be tapped.
  List().SetUP(hero.GetSlotEquipmentData(slot), emptyIcon, rarities,
               [slot, &rarities, emptyIcon](const OwnedEquipment& item) {
                 // Marked as read before the pieces are fetched again, so the refilled list
                 // already shows the piece as seen. The tab's badge is not touched here.
                 Heroes().ReadEquipment(slot, item.ID());
                 SaveHeroes();
                 List().UpdateEquipments(Heroes().GetSlotEquipmentData(slot), emptyIcon, rarities);
                 Profile().SetUP(item, rarities);
                 PopUps().Open(PopUpKey::EQUIPMENT_PROFILE);
               });
}

// Walks the kinds in the table's order, so the lines keep that order. A total of 0.1249999 becomes
// 1249.999, rounds to 1250 and is written as 12.5%.
void HeroTabPresenter::OnClickRuneInfoButton() {
  std::vector<std::string> lines;
  for (const Ref<EquipmentPassiveEffectTypeInfo>& kind : GetData<HeroListInfo>().equipmentPassiveEffectTypeInfoList) {
    const float total = Heroes().GetEquipmentPassiveEffectTotal(kind->EffectType);
    // Kinds that add nothing get no line; if that holds for all of them, the pop-up receives an
    // empty list.
    if (total == 0) continue;
    // Hundredths of a per cent, as each piece writes its own passive effect: a sum of floats such as 0.1249999 must
    // not read 12.499999%.
    lines.push_back(
        Localizer::Localize(kind->DescriptionKey.name, Format("{0}%", std::nearbyint(total * 10000) / 100)));
  }
  PopUps().Get<PopUpHeroEquipmentTotalBoost>(PopUpKey::HERO_EQUIPMENT_TOTAL_BOOST)->SetUP(lines);
  PopUps().Open(PopUpKey::HERO_EQUIPMENT_TOTAL_BOOST);
}

void HeroTabPresenter::OpenHeroInfo(const OwnedHero& hero) {
  PopUps().Get<PopUpHeroEquip>(PopUpKey::HERO_EQUIP)->SetUP(hero);
  PopUps().Open(PopUpKey::HERO_EQUIP);
}

void HeroTabPresenter::LvUp(const OwnedEquipment& item) {
  // A request that cannot be met ends here, with nothing saved or redrawn.
  if (!item.CanLvUp()) return;
  // The parameter is const, so the level is raised through a temporary copy. This relies on
  // OwnedEquipment pointing at the stored record: if it held the level itself, the change would be
  // lost with the copy.
  OwnedEquipment(item).LvUp();
  // The level is paid for with copies: both reach the disk at once.
  SaveHeroes();
  Redraw(item);
  // The worn piece's new level changes what the hero brings.
  OnEquipmentValueChanged();
}

// Unlike LvUp, this does not redraw the tab's own icons; that is left to the model's
// OnEquipmentValueChanged event, which Enabled listens to.
void HeroTabPresenter::Equip(const OwnedEquipment& item) {
  Heroes().Equip(item.Slot(), item.ID());
  SaveHeroes();
  Redraw(item);
}

void HeroTabPresenter::Unequip(const OwnedEquipment& item) {
  Heroes().Unequip(item.Slot(), item.ID());
  SaveHeroes();
  Redraw(item);
}

// The slot comes from the piece itself, so the list is refilled for the slot that was changed.
void HeroTabPresenter::Redraw(const OwnedEquipment& item) {
  const RarityListInfo& rarities = GetData<RarityListInfo>();
  List().UpdateEquipments(Heroes().GetSlotEquipmentData(item.Slot()),
                          GetData<EquipmentListInfo>().GetEmptyIcon(item.Slot()), rarities);
  Profile().SetUP(item, rarities);
}

}  // namespace vesk

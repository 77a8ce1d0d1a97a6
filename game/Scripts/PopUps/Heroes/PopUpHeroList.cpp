/*
 * Keeps a list of tiles in step with the owned heroes and runs the paid draw that adds to them.
 * Enabling subscribes to the owned heroes' change signal, so that a change refreshes the view
 * while the pop-up is enabled. Tiles are made on demand and kept: a refresh fills the first ones
 * and hides the rest. The draw hands its price, its drawing function and its save to the shared
 * paid-draw routine, and refreshes when a hero came back.
 */
#include "game/Scripts/PopUps/Heroes/PopUpHeroList.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Util/DoubleExtentions.h"
#include "framework/Util/ShuffleExtensions.h"
#include "game/Scripts/Models/Collection/ModelOwnedHero.h"
#include "game/Scripts/Models/Missions/ModelHeroMission.h"
#include "game/Scripts/PopUps/Heroes/PopUpHeroGachaResult.h"
#include "game/Scripts/Progression/PaidDraw.h"
#include "game/Scripts/Views/Heroes/HeroTileView.h"

namespace vesk {
namespace {

OwnedHeroData& Heroes() { return GetModel<ModelOwnedHero>().Data; }
double Potions() { return GetModel<ModelWalletDouble>().GetCount(CurrencyKindDouble::Potion); }

bool HasHeroToDraw() {
  return std::ranges::any_of(GetData<HeroListInfo>().Items,
                             [](const Ref<HeroInfo>& hero) { return !Heroes().Heroes.Contains(hero->ID()); });
}

std::vector<HeroGachaResult> DrawAndAddHero() {
  const HeroInfo* drawn = PopUpHeroList::DrawHero();
  // The empty list says that nobody was left to draw, and Gacha takes it as no change.
  if (!drawn) return {};
  Heroes().AddHero(drawn->ID());
  return {HeroGachaResult{drawn}};
}

}  // namespace

void PopUpHeroList::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("tileView", _tileView);
  f("tileTemplate", _tileTemplate);
  f("listParent", _listParent);
  f("name", _name);
  f("effect", _effect);
  f("emptyIcon", _emptyIcon);
  f("newHeroBtn", _newHeroBtn);
  f("costText", _costText);
  f.Optional("allOwned", _allOwned);
  f("activeColor", activeColor);
  f("nonActiveColor", nonActiveColor);
}

void PopUpHeroList::Started() {
  PopUpBase::Started();
  _newHeroBtn->OnClick.Add(this, &PopUpHeroList::Gacha);
}

void PopUpHeroList::Enabled() {
  Heroes().OnHeroValueChanged.Add(this, &PopUpHeroList::UpdateView);
  // A change made while the pop-up was disabled raised no refresh here, so enabling catches up.
  UpdateView();
}

void PopUpHeroList::Disabled() {
  if (!IsDestroying()) Heroes().OnHeroValueChanged.Remove(this, &PopUpHeroList::UpdateView);
}

void PopUpHeroList::SetUP(TapAction onTap) {
  onTapItem = std::move(onTap);
  UpdateView();
}

void PopUpHeroList::UpdateView() {
  const double cost = GameConstant::Get().HeroGachaCost;
  _costText->SetText(ToBigNumString(cost));
  // The exact price is enough: at a price of 100, 100 potions give the active colour and 99 the
  // other. The colour is the sole sign of it here, as the button stays up either way.
  _costText->SetColor(Potions() >= cost ? activeColor : nonActiveColor);
  const bool canDraw = HasHeroToDraw();
  _newHeroBtn->GetNode().SetActive(canDraw);
  if (_allOwned) _allOwned->SetActive(!canDraw);

  const std::vector<OwnedHero> heroes = Heroes().GetHeroDataList();
  const auto selected = std::ranges::find_if(heroes, [](const OwnedHero& hero) { return hero.Data().IsEquipped; });
  ShowSelected(selected == heroes.end() ? std::nullopt : std::optional<OwnedHero>(*selected));

  const HeroMissionProgressDatas& missions = GetModel<ModelHeroMission>().Data;
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    const OwnedHero& hero = heroes[i];
    const bool isAway = missions.IsGoingMission(hero.ID());
    HeroTileView& tile = TileAt(i);
    tile.GetNode().SetName(Format("hero-{0}", hero.ID()));
    std::function<void()> onTap;
    if (!isAway) {
      // The tile keeps its own copy of the hero, since the list it came from is local to this
      // refresh. The action is read at the tap, so that a later SetUP takes effect on tiles
      // already shown, and copied before the call, so that the handler may replace it while it
      // runs.
      onTap = [this, hero] {
        if (const auto tap = onTapItem) tap(hero);
      };
    }
    tile.SetUP(hero, hero.Data().IsEquipped, std::move(onTap));
    tile.SetBatch(hero.IsReaded());
    tile.SetMask(isAway);
    tile.GetNode().SetActive(true);
  }
  // After a refresh with five heroes, one with three hides tiles 3 and 4 and keeps them for later.
  for (std::size_t i = heroes.size(); i < _heroTileViews.size(); ++i) _heroTileViews[i]->GetNode().SetActive(false);
}

void PopUpHeroList::UpdateEquipments(const std::vector<OwnedHero>& heroes, const Sprite& emptyIcon) {
  // Kept beyond this call: a later refresh with nobody equipped shows this icon too.
  _emptyIcon = emptyIcon;
  const auto selected = std::ranges::find_if(heroes, [](const OwnedHero& hero) { return hero.Data().IsEquipped; });
  ShowSelected(selected == heroes.end() ? std::nullopt : std::optional<OwnedHero>(*selected));
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    HeroTileView& tile = TileAt(i);
    tile.GetNode().SetName(Format("hero-{0}", heroes[i].ID()));
    tile.SetUP(heroes[i], heroes[i].Data().IsEquipped, {});
    tile.GetNode().SetActive(true);
  }
  for (std::size_t i = heroes.size(); i < _heroTileViews.size(); ++i) _heroTileViews[i]->GetNode().SetActive(false);
}

void PopUpHeroList::ShowSelected(const std::optional<OwnedHero>& selected) {
  if (selected) {
    _tileView->SetUP(*selected, false, {});
    _name->SetText(Localizer::Localize(selected->BaseSoldierInfo().NameKey.name));
    _effect->SetText(selected->Description());
    return;
  }
  _tileView->SetAsEmpty(_emptyIcon);
  _name->SetText(Localizer::Localize("empty"));
  _effect->SetText("");
}

// Grows the list until the index exists: with two tiles, asking for index 4 makes three more. A
// returned tile is not moved when the list grows, because the list holds Refs and not the tiles
// themselves.
HeroTileView& PopUpHeroList::TileAt(std::size_t index) {
  while (_heroTileViews.size() <= index) {
    _heroTileViews.emplace_back(&_tileTemplate.Instantiate(_listParent.Get()));
  }
  return *_heroTileViews[index];
}

const HeroInfo* PopUpHeroList::DrawHero() {
  std::vector<const HeroInfo*> candidates;
  for (const Ref<HeroInfo>& hero : GetData<HeroListInfo>().Items) {
    if (!Heroes().Heroes.Contains(hero->ID())) candidates.push_back(&*hero);
  }
  if (candidates.empty()) return nullptr;
  // Taking the front after the shuffle is the whole draw. Nothing is added to the owned heroes
  // here; DrawAndAddHero does that.
  ShuffleExtensions::Shuffle(candidates);
  return candidates.front();
}

void PopUpHeroList::Gacha() {
  const std::vector<HeroGachaResult> drawn = DrawPaid(PaidDrawOrder<HeroGachaResult>{
      .currency = CurrencyKindDouble::Potion,
      .price = GameConstant::Get().HeroGachaCost,
      .draw = &DrawAndAddHero,
      .save = [] { GetModel<ModelOwnedHero>().Save(); },
      .resultKey = PopUpKey::HERO_GACHA_RESULT,
  });
  if (!drawn.empty()) UpdateView();
}

}  // namespace vesk

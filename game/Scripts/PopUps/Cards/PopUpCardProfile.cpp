/*
 * Fills the card pop-up from one `CardData` and keeps a copy of it, which the upgrade button later
 * hands to the listeners of `OnUpgrade`. Nothing here changes the card, so `SetProfile` has to be
 * called again before new values appear. `PlayParticle` stands apart from both and only plays the
 * feedback.
 */
#include "game/Scripts/PopUps/Cards/PopUpCardProfile.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Sound/SoundManager.h"
#include "game/Scripts/MasterDatas/Cards/CardEffectInfo.h"
#include "game/Scripts/Views/Cards/CardTileView.h"

namespace vesk {

void PopUpCardProfile::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f("cardTileView", _cardTileView);
  f("name", _name);
  f("rarity", _rarity);
  f("description", _description);
  f("effect", _effect);
  f("rarityColors", _rarityColors);
  f("rareFrameImage", _rareFrameImage);
  f("upgradeBtn", _upgradeBtn);
  f.Optional("buttonParticle", _buttonParticle);
  f("animObj", _animObj);
  f.Check(!_rarityColors.empty(), "each rarity needs a colour");
}

void PopUpCardProfile::Started() {
  PopUpBase::Started();
  _upgradeBtn->OnClick.Add(this, &PopUpCardProfile::Upgrade);
}

// `PlayParticle` leaves the node active, so without this the pop-up would open again with the last
// effect still showing.
void PopUpCardProfile::Enabled() { _animObj->SetActive(false); }

void PopUpCardProfile::SetProfile(const CardData& card) {
  _cardData = card;
  _cardTileView->SetUP(card, true, {});
  _name->SetText(card.Name);
  _upgradeBtn->SetInteractable(card.IsUpgradable());
  _description->SetText(card.Description);
  // A rarity outside the colour list falls back to the first colour: with four colours, both 4 and
  // -1 are drawn in colour 0.
  const bool isKnownRarity = card.Rarity >= 0 && card.Rarity < std::ssize(_rarityColors);
  _rareFrameImage->SetColor(_rarityColors[isKnownRarity ? static_cast<std::size_t>(card.Rarity) : 0]);
  const CardEffectInfo& effects = GetData<CardEffectInfo>();
  _rarity->SetText(effects.GetRarityName(card.Rarity));
  std::string effect;
  // At most two effects are written, one to a line; a third in the card's list is not shown.
  for (std::size_t i = 0; i < card.CardEffectType.size() && i < 2; ++i) {
    if (i > 0) effect += "\n";
    effect += effects.GetDescription(card, i);
  }
  _effect->SetReadsTags(true);
  _effect->SetText(effect);
}

void PopUpCardProfile::PlayParticle() {
  if (_buttonParticle) _buttonParticle->Play();
  // Off first, since the node is still on after an earlier call and has to be enabled anew each
  // time.
  _animObj->SetActive(false);
  _animObj->SetActive(true);
  SoundManager::Instance()->Play("click");
}

void PopUpCardProfile::Upgrade() {
  SoundManager::Instance()->Play("rank_up");
  // A copy: the handler shows the card afresh.
  const CardData shown = _cardData;
  OnUpgrade.Raise(shown);
}

}  // namespace vesk

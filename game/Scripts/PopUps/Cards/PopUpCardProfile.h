/// One card up close: what it gives now and at the next level, and the button that buys that level with copies.
/// It only shows the card; the card list does the level-up.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "game/Scripts/Progression/Cards/CardData.h"

namespace vesk {

class CardTileView;
class Image;
class Label;
class ParticleSystem;

class PopUpCardProfile : public PopUpBase {
 public:
  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::CARD_PROFILE; }

  void SetProfile(const CardData& card);
  void PlayParticle();

  const CardData& Shown() const { return _cardData; }

  Signal<const CardData&> OnUpgrade;

 private:
  void Started() override;
  void Enabled() override;
  void Upgrade();

  Ref<CardTileView> _cardTileView;
  Ref<Label> _name;
  Ref<Label> _rarity;
  Ref<Label> _description;
  Ref<Label> _effect;
  std::vector<Color> _rarityColors;
  Ref<Image> _rareFrameImage;
  Ref<Button> _upgradeBtn;
  Ref<ParticleSystem> _buttonParticle;
  Ref<Node> _animObj;
  CardData _cardData;
};

}  // namespace vesk

/// The reveal of a draw: the cards fly out of the pack to their places, turn over together in their rarity's glow and
/// count their copies up. It only shows what the draw has already saved, so a player who quits during it loses nothing.
#pragma once

#include <vector>

#include "engine/audio/SoundName.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "game/Scripts/Progression/Cards/CardData.h"

namespace vesk {

class CardTileView;

class CardGachaEffect : public Component {
 public:
  /// The first and the last copy of one card in one draw, which share a tile.
  struct CardDataEffect {
    void SetCard(const vesk::CardData& cardData) { CardData = cardData; }

    vesk::CardData BaseData;
    vesk::CardData CardData;
  };

  void Describe(Fields& f) override;

  void ShowResult(const std::vector<CardData>& cards);
  void ViewCards();
  void PlaySE();
  void HideAll();

  /// The cards that have a tile, by tile.
  const std::vector<CardDataEffect>& CardEffects() const { return _cardEffects; }

 private:
  Routine Reveal();
  /// Each tile under its slot, face down, with its copies as before the draw.
  void LandTiles();
  void Finish();
  void SetCloseButtons(bool isShown);

  std::vector<Ref<Node>> _closeButtons;
  std::vector<Ref<Node>> _cardParents;
  Ref<Node> _cardBaseParent;
  std::vector<Ref<CardTileView>> _cardTileViews;
  float _firstDelay = 0.6F;
  /// Seconds of the flight from the pack.
  float _speed = 0.2F;
  Vec2 _offset{0, -40};
  /// By rarity: what the best card of a draw sounds like as it turns.
  std::vector<SoundName> _raritySounds;
  int viewCardNum = 5;
  std::vector<CardDataEffect> _cardEffects;

  RoutineHandle _reveal;
  bool _isFinished = true;
};

}  // namespace vesk

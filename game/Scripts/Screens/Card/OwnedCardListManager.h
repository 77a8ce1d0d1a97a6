/// The player's cards on the card screen, best rarity first. It follows every draw, and levels a card up from its
/// profile.
#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"
#include "game/Scripts/Progression/Cards/CardData.h"

namespace vesk {

class Button;
class CardTileView;
class PopUpCardProfile;

class OwnedCardListManager : public Component {
 public:
  void Describe(Fields& f) override;

  void ViewCard();
  void OnDrawCard(const CardData& cardData);
  void OnUpgrade(const CardData& cardData);
  void OnClickRuneInfoButton();

  /// In the order shown.
  const std::vector<CardData>& Records() const { return _cardDatas; }

 private:
  void Woke() override;

  CardTileView& MakeTile(std::size_t index);
  void SetUpTile(std::size_t index);
  void OnTileClick(int id);
  std::ptrdiff_t IndexOf(int id) const;
  void RefreshHint();
  PopUpCardProfile& Profile() const;

  Template<CardTileView> _tileTemplate;
  Ref<Node> _cardTileViewParent;
  std::vector<Ref<CardTileView>> _cardTileView;
  std::vector<CardData> _cardDatas;
  Ref<Button> _infoButton;
  /// Shown while the player has no card, so that the list is never an empty box.
  Ref<Node> _emptyHint;
};

}  // namespace vesk

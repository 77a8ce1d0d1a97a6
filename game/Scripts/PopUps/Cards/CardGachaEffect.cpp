/*
 * Plays the opening of a card pack: tiles fly from one point to their slots, turn over together,
 * then count up what was gained. `ShowResult` must come first, as it merges the cards and resets
 * the tiles; `ViewCards` then starts the `Reveal` routine. The close buttons stay hidden until the
 * routine has finished.
 */
#include "game/Scripts/PopUps/Cards/CardGachaEffect.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "framework/Sound/SoundManager.h"
#include "game/Scripts/UIs/Widgets/RevealRows.h"
#include "game/Scripts/Views/Cards/CardTileView.h"

namespace vesk {
namespace {

constexpr float kTurnSeconds = 0.5F;
constexpr float kCountSeconds = 1;

CardTileView& TileAt(const std::vector<Ref<CardTileView>>& tiles, int i) { return *tiles[static_cast<std::size_t>(i)]; }

}  // namespace

void CardGachaEffect::Describe(Fields& f) {
  f("closeButtons", _closeButtons);
  f("cardParents", _cardParents);
  f("cardBaseParent", _cardBaseParent);
  f("cardTileViews", _cardTileViews);
  f("firstDelay", _firstDelay);
  f("speed", _speed);
  f("offset", _offset);
  f("raritySounds", _raritySounds);
  f.Check(_cardParents.size() == _cardTileViews.size(), "each tile needs a slot");
  f.Check(_speed > 0, "speed must be above 0");
  f.Operation("ViewCards", [this] { ViewCards(); });
  f.Operation("PlaySE", [this] { PlaySE(); });
}

void CardGachaEffect::ShowResult(const std::vector<CardData>& cards) {
  // A running reveal reads `_cardEffects` after its waits, so it must stop before the list is
  // cleared.
  _reveal.Stop();
  _cardEffects.clear();
  for (const CardData& card : cards) {
    // Copies of one card share an entry and a tile: a pack of A, B, A fills two tiles.
    auto same =
        std::ranges::find(_cardEffects, card.ID, [](const CardDataEffect& effect) { return effect.BaseData.ID; });
    if (same == _cardEffects.end()) {
      _cardEffects.push_back({card, card});
    } else {
      same->SetCard(card);
    }
  }
  HideAll();
  SetCloseButtons(false);
  for (const Ref<CardTileView>& tile : _cardTileViews) {
    Node& node = tile->GetNode();
    // All tiles wait at one point with no size, ready for the flight.
    node.SetParent(*_cardBaseParent, Node::Keep::Local);
    node.SetAnchoredPosition(_offset);
    node.SetScale({0, 0});
  }
  // Limited by the tiles, so further distinct cards get none.
  viewCardNum = static_cast<int>(std::min(_cardEffects.size(), _cardTileViews.size()));
  // One index serves slots and tiles, which relies on the equal sizes checked in `Describe`.
  for (int i = 0; i < std::ssize(_cardParents); ++i) {
    _cardParents[i]->SetActive(i < viewCardNum);
    TileAt(_cardTileViews, i).GetNode().SetActive(i < viewCardNum);
  }
  FoldEmptyRows(_cardParents);
  _isFinished = false;
}

// Repeated calls are ignored, both during the reveal and after it, until `ShowResult` resets it.
void CardGachaEffect::ViewCards() {
  if (_isFinished || _reveal.IsRunning()) return;
  _reveal = Run(Reveal());
}

void CardGachaEffect::PlaySE() { SoundManager::Instance()->Play("card_pack"); }

void CardGachaEffect::HideAll() {
  for (const Ref<CardTileView>& tile : _cardTileViews) tile->GetNode().SetActive(false);
}

Routine CardGachaEffect::Reveal() {
  viewCardNum = std::min(viewCardNum, static_cast<int>(_cardTileViews.size()));
  // The slots find their places in the layout of this frame.
  co_await NextFrame{};
  LandTiles();
  std::vector<std::pair<Vec2, Vec2>> from;
  for (int i = 0; i < viewCardNum; ++i) {
    const Node& node = TileAt(_cardTileViews, i).GetNode();
    from.emplace_back(node.AnchoredPosition(), node.Scale());
  }
  // `t` falls from 1 to 0 in `_speed` seconds, so a larger value means a slower flight. A tile
  // that starts at (200, -100) from its slot is at (50, -25) when `t` is 0.25.
  for (float t = 1; t >= 0; t -= Time::Delta() / _speed) {
    for (int i = 0; i < viewCardNum; ++i) {
      Node& node = TileAt(_cardTileViews, i).GetNode();
      const auto& [position, scale] = from[static_cast<std::size_t>(i)];
      node.SetAnchoredPosition(position * t);
      node.SetScale(Vec2{1, 1} + (scale - Vec2{1, 1}) * t);
    }
    co_await NextFrame{};
  }
  // The last frame of the loop may fall short of 0, so the tiles are set exactly into place.
  for (int i = 0; i < viewCardNum; ++i) {
    Node& node = TileAt(_cardTileViews, i).GetNode();
    node.SetAnchoredPosition({0, 0});
    node.SetScale({1, 1});
  }
  co_await Seconds{_firstDelay};

  int best = 0;
  for (int i = 0; i < viewCardNum; ++i) {
    TileAt(_cardTileViews, i).Show();
    best = std::max(best, _cardEffects[static_cast<std::size_t>(i)].CardData.Rarity);
  }
  if (!_raritySounds.empty()) {
    // One sound plays for the whole pack, chosen by its highest rarity. Rarities beyond the list
    // use the last sound: 5 with three sounds takes index 2.
    SoundManager::Instance()->Play(
        _raritySounds[static_cast<std::size_t>(std::min<int>(best, std::ssize(_raritySounds) - 1))]);
  }
  co_await Seconds{kTurnSeconds};

  for (int i = 0; i < viewCardNum; ++i) {
    const CardDataEffect& effect = _cardEffects[static_cast<std::size_t>(i)];
    // Counts from the progress of the first copy to the merged card.
    TileAt(_cardTileViews, i).SetAddNum(effect.CardData, effect.BaseData.Progress);
  }
  co_await Seconds{kCountSeconds};
  Finish();
}

void CardGachaEffect::LandTiles() {
  for (int i = 0; i < viewCardNum; ++i) {
    CardTileView& tile = TileAt(_cardTileViews, i);
    const CardData& first = _cardEffects[static_cast<std::size_t>(i)].BaseData;
    tile.SetViewCardPackEffect();
    tile.GetNode().SetScale({1, 1});
    // Keeping the world position leaves the tile where it was on the screen, so its position
    // relative to the slot is the start of the flight.
    tile.GetNode().SetParent(*_cardParents[static_cast<std::size_t>(i)], Node::Keep::World);
    tile.SetUP(first, false, {});
    tile.SetPreData(first);
  }
}

void CardGachaEffect::Finish() {
  _isFinished = true;
  SetCloseButtons(true);
}

void CardGachaEffect::SetCloseButtons(bool isShown) {
  for (const Ref<Node>& button : _closeButtons) button->SetActive(isShown);
}

}  // namespace vesk

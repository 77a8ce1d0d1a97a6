/// The heroes that the player owns, the one who fights at the top, and the draw of a new hero for potions. A tap on a
/// hero hands it to the hero tab, which opens its profile.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "framework/Architecture/Flow/PopUp/PopUpBase.h"

namespace vesk {

class HeroInfo;
class HeroTileView;
class Label;
class OwnedHero;

class PopUpHeroList : public PopUpBase {
 public:
  using TapAction = std::function<void(const OwnedHero&)>;

  void Describe(Fields& f) override;

  std::string_view Key() const override { return PopUpKey::HERO_LIST; }

  void UpdateView();
  /// Sets the tap action and refreshes.
  void SetUP(TapAction onTapItem);
  /// The selected hero and the tiles of `heroes`, with no taps, dots or shades.
  void UpdateEquipments(const std::vector<OwnedHero>& heroes, const Sprite& emptyIcon);

  /// A hero that the player does not own, each as likely as the others, or none when every hero is owned.
  static const HeroInfo* DrawHero();
  /// Pays and draws. The new hero and the spend are saved before the reveal opens.
  void Gacha();

  const std::vector<Ref<HeroTileView>>& Tiles() const { return _heroTileViews; }

  TapAction onTapItem;

 private:
  void Started() override;
  void Enabled() override;
  void Disabled() override;

  HeroTileView& TileAt(std::size_t index);
  void ShowSelected(const std::optional<OwnedHero>& selected);

  Ref<HeroTileView> _tileView;
  Template<HeroTileView> _tileTemplate;
  Ref<Node> _listParent;
  Ref<Label> _name;
  Ref<Label> _effect;
  Sprite _emptyIcon;
  Ref<Button> _newHeroBtn;
  Ref<Label> _costText;
  /// Says that every hero has joined, where the draw button stood.
  Ref<Node> _allOwned;
  Color activeColor;
  Color nonActiveColor;
  std::vector<Ref<HeroTileView>> _heroTileViews;
};

}  // namespace vesk

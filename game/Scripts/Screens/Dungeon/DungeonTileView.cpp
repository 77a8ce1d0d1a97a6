/*
 * Fills the dungeon tiles from plain data and passes their taps on. DungeonTileListView hands one
 * DungeonTileViewData to each tile it shows; the tile copies it into its images, labels and nodes
 * and keeps the callback. Started ties the button to OnClick once, and OnClick runs whatever
 * callback the latest SetUP stored.
 */
#include "game/Scripts/Screens/Dungeon/DungeonTileView.h"

#include "engine/assets/Fields.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Localize/Localizer.h"

namespace vesk {

void DungeonTileView::Describe(Fields& f) {
  f("activeObj", _activeObj);
  f("inactiveObj", _inactiveObj);
  f("thumbnail", _thumbnail);
  f("rewardIconImg", _rewardIconImg);
  f("keyIconImg", _keyIconImg);
  f("keyIcon", _keyIcon);
  f("adIcon", _adIcon);
  f("button", _button);
  f("keyLefts", _keyLefts);
  f("dungeonNameText", _dungeonNameText);
  f("lockText", _lockText);
}

void DungeonTileView::Started() { _button->OnClick.Add(this, &DungeonTileView::OnClick); }

void DungeonTileView::OnClick() {
  // Empty until the first SetUP, and calling an empty std::function would throw.
  if (_onClick) _onClick();
}

void DungeonTileView::SetUP(DungeonTileViewData data) {
  _rewardIconImg->SetSprite(data.rewardIcon);
  Localizer::Localize(*_dungeonNameText, data.dungeonName);
  _keyIconImg->SetSprite(data.keyIcon);
  _activeObj->SetActive(data.active);
  _inactiveObj->SetActive(!data.active);
  SetThumbnail(data.thumbnail);
  SetKeyLeft(data.keyLeftString);
  // A locked tile takes no tap, and neither does one without a run left today.
  SetCanClick(data.canClick && data.active);
  _onClick = std::move(data.onClick);
  // Exactly one of the two icons shows: the ad when a run costs one, else the key.
  _adIcon->SetActive(data.isAd);
  _keyIcon->SetActive(!data.isAd);
  _lockText->SetText(data.lockText);
  Localizer::Localize(*_lockText);
}

void DungeonTileView::SetKeyLeft(const std::string& text) {
  for (const Ref<Label>& label : _keyLefts) label->SetText(text);
}

void DungeonTileView::SetThumbnail(const Sprite& sprite) { _thumbnail->SetSprite(sprite); }

void DungeonTileView::SetCanClick(bool canClick) { _button->SetInteractable(canClick); }

void DungeonTileListView::Describe(Fields& f) { f("tiles", _tiles); }

// Matches tiles to data by position: with 4 tiles and 3 entries the fourth is hidden, while
// entries beyond the last tile are dropped.
void DungeonTileListView::SetUP(std::vector<DungeonTileViewData> list) {
  for (std::size_t i = 0; i < _tiles.size(); ++i) {
    const bool isShown = i < list.size();
    _tiles[i]->GetNode().SetActive(isShown);
    if (isShown) _tiles[i]->SetUP(std::move(list[i]));
  }
}

}  // namespace vesk

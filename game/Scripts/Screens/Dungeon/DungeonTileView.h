/// The dungeon tiles of the dungeon screen: each dungeon's picture, name, reward, keys left and lock.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vesk {

class Button;
class Image;
class Label;

struct DungeonTileViewData {
  /// A text key.
  std::string dungeonName;
  Sprite rewardIcon;
  Sprite keyIcon;
  /// Opened by progress, and open at all.
  bool active = false;
  Sprite thumbnail;
  /// No free run is left, so a run costs an ad.
  bool isAd = false;
  std::string keyLeftString;
  bool canClick = false;
  std::string lockText;
  std::function<void()> onClick;
};

class DungeonTileView : public Component {
 public:
  void Describe(Fields& f) override;

  void SetUP(DungeonTileViewData data);
  void SetKeyLeft(const std::string& text);
  void SetThumbnail(const Sprite& sprite);
  void SetCanClick(bool canClick);

 private:
  void Started() override;
  void OnClick();

  Ref<Node> _activeObj;
  Ref<Node> _inactiveObj;
  Ref<Image> _thumbnail;
  Ref<Image> _rewardIconImg;
  Ref<Image> _keyIconImg;
  Ref<Node> _keyIcon;
  Ref<Node> _adIcon;
  Ref<Button> _button;
  std::vector<Ref<Label>> _keyLefts;
  Ref<Label> _dungeonNameText;
  Ref<Label> _lockText;
  std::function<void()> _onClick;
};

class DungeonTileListView : public Component {
 public:
  void Describe(Fields& f) override;

  /// Tiles past the list are hidden.
  void SetUP(std::vector<DungeonTileViewData> list);

 private:
  std::vector<Ref<DungeonTileView>> _tiles;
};

}  // namespace vesk

/// One hero in the hero list: the portrait, half faded with a sign while the hero is the one who fights, and a dot
/// until the player has looked at a new hero.
#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vesk {

class CanvasGroup;
class HeroView;
class OwnedHero;

class HeroTileView : public Component {
 public:
  void Describe(Fields& f) override;

  void SetUP(const OwnedHero& data, bool isEquipped, std::function<void()> onClick);
  void UpdateView(const OwnedHero& data, bool isEquipped);
  void SetAsEmpty(const Sprite& icon);
  void SetMask(bool isGoingMission);
  void SetBatch(bool isReaded);

  HeroView& View() const { return *_heroView; }

  std::function<void()> OnClick;

 private:
  void Woke() override;

  Ref<CanvasGroup> _canvasGroup;
  Ref<HeroView> _heroView;
  Ref<Node> _equippedSign;
  Ref<Node> _batch;
};

}  // namespace vesk

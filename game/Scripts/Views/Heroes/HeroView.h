/// A hero's portrait that can be tapped: the hero tab, the hero list, the draw's reveal and the missions show heroes
/// through it. It shows its empty picture while no hero is set.
#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vesk {

class Button;
class IHeroInfo;
class Image;

class HeroView : public Component {
 public:
  void Describe(Fields& f) override;

  /// An empty sprite shows the empty picture.
  void SetIconEquipped(const Sprite& icon);
  void SetIconEmpty(const Sprite& icon);
  void SetHero(const IHeroInfo& hero);
  void SetBadge(bool isShown);
  /// The shade over a hero who is away on a mission.
  void SetMask(bool isShown);
  bool GetMask() const;
  void SetInteractable(bool isInteractable);
  void SetTutorialView(bool isShown);

  /// Run by a tap on the button.
  std::function<void()> OnClick;
  /// -1 until a hero is set.
  int HeroID = -1;

 private:
  void Woke() override;

  Ref<Image> _heroIcon;
  Ref<Image> _iconEmpty;
  Ref<Node> _badge;
  Ref<Button> _button;
  Ref<Node> _maskImage;
  Ref<Node> _tutorial;
};

}  // namespace vesk

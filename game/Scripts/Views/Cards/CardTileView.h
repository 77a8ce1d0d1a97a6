/// One card as a tile: its picture, level and copies, in its rarity's colours. The collection, the profile and the
/// draw's reveal all show cards through it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vesk {

class Animator;
class Button;
class CanvasGroup;
class Image;
class Label;
class ParticleSystem;
struct CardData;

class CardTileView : public Component {
 public:
  void Describe(Fields& f) override;

  /// A tile that is not `isShow` lies face down until `Show`.
  void SetUP(const CardData& data, bool isShow, std::function<void()> onClick);
  void Progress(float progress, float maxProgress, bool isUpgradable);
  /// The copies as they were before this draw brought its first one.
  void SetPreData(const CardData& data);
  /// Face down, for the reveal, with the copies showing through.
  void SetViewCardPackEffect();
  /// Turns the card face up.
  void Show();
  /// Counts the copies up, in a second, from `num` (the copies after the first of this draw) to those of `data`.
  void SetAddNum(const CardData& data, int num);

 private:
  void Woke() override;
  Routine CountUp(int start, int gained);
  void FinishCountUp();
  bool IsAtMax() const { return level >= _maxLevel; }

  Ref<Image> _cardImage;
  Ref<Label> _level;
  Ref<Image> _progressBar;
  Ref<Label> _progressCount;
  Ref<Node> _newObject;
  Ref<Button> _button;
  Ref<Image> _rarityImage;
  /// Shines in the rarity's colour when the card is turned.
  Ref<Image> _rarityGlow;
  Ref<Node> _upgradableSign;
  std::vector<Color> _rarityColors;
  Color _progressNegativeColor;
  Color _progressActiveColor;
  Ref<Animator> _animator;
  Ref<CanvasGroup> _whiteCanvasGroup;
  Ref<ParticleSystem> _barParticle;
  Ref<Label> _upLevelup;
  std::vector<Ref<Node>> _starObjs;
  /// Design units: the bar's width, along which the particle rides.
  float _barWidth = 220;

  int level = 0;
  int _maxLevel = 0;
  int _progress = 0;
  int _maxProgress = 0;
  int _gained = 0;
  std::function<void()> _onClick;
  RoutineHandle _countUp;
};

}  // namespace vesk

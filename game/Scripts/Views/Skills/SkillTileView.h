/// One skill as a tile: its picture, level and copies toward the next. The skill list, the slots' profile and the
/// draw's reveal all show skills through it.
#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace vesk {

class Button;
class CanvasGroup;
class Image;
class Label;
struct SkillData;

class SkillTileView : public Component {
 public:
  void Describe(Fields& f) override;

  /// A tile that is not `isShow` stays clear until `Show`. A tap runs `onClick`, when there is one.
  void SetUP(const SkillData& data, bool isShow, std::function<void()> onClick);
  /// Fades the tile in. The fade goes on when the tile's pop-up closes meanwhile.
  void Show();
  void Hide();

 private:
  void Woke() override;
  void OnClick();

  Ref<CanvasGroup> _canvasGroup;
  Ref<Image> _skillImage;
  Ref<Node> _equippedSign;
  Ref<Label> _level;
  Ref<Image> _progressBar;
  Ref<Label> _progressCount;
  Ref<Node> _newObject;
  Ref<Button> _button;
  Ref<Node> _upgradableSign;
  /// Behind a new skill, where the tile asks for it.
  Ref<Node> _newGlow;
  bool _glowsWhenNew = false;
  Color _progressNegativeColor;
  Color _progressActiveColor;
  /// Seconds of the fade-in.
  float _cardShowDuration = 0.5F;
  std::function<void()> _onClick;
  RoutineHandle _fade;
};

}  // namespace vesk

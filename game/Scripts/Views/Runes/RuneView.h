/// One rune of the board: its stone in the colour of its state, its icon, its level and the links down to the runes
/// of the row below that it grows from. A tap anywhere on it runs `OnClick`.
#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/Scripts/Progression/Runes/RuneData.h"

namespace vesk {

class Button;
class CanvasGroup;
class Image;
class Label;

class RuneView : public Component {
 public:
  void Describe(Fields& f) override;

  void SetUp(const RuneData& data);
  void SetRuneState(RuneState state);
  void SetRuneCount(int count, int limit);
  void SetLineVisible(bool left, bool center, bool right);
  void SetRuneImage(const Sprite& sprite);
  void SetRuneButton(bool interactable);

  std::function<void()> OnClick;

 private:
  void Woke() override;

  Ref<Image> _runeImage;
  Ref<Image> _backgroundImage;
  /// Lays the look of a state over the icon: greyed out while locked.
  Ref<CanvasGroup> _iconLook;
  Color _materialLocked;
  Color _materialUnlocked;
  Color _colorLocked;
  Color _colorUnlocked;
  Color _colorCompleted;
  Ref<Button> _runeButton;
  Ref<Node> _leftLine;
  Ref<Node> _centerLine;
  Ref<Node> _rightLine;
  /// The links' tint up to a locked rune, which shows that the way is not open yet.
  Color _lineColorLocked;
  Ref<Label> _countText;
  /// Shown and hidden with the count.
  Ref<Node> _countPlate;
  /// Shown on a rune at its last level.
  Ref<Node> _completeMark;
};

/// One row of the board, with a place for a rune on the left, in the centre and on the right.
class RuneViewHorizontalLine : public Component {
 public:
  void Describe(Fields& f) override;

  Ref<RuneView> Left;
  Ref<RuneView> Center;
  Ref<RuneView> Right;
};

}  // namespace vesk

/// One soldier of the current rank: for sale, or in the army.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vesk {

class BaseSoldierInfo;
class Button;
class Image;
class Label;
class Sprite;

class SoldierUnlockTile : public Component {
 public:
  void Describe(Fields& f) override;

  void SetUP(const BaseSoldierInfo& soldier, const Sprite& icon, double unlockCost, bool isUnlocked, bool isUnlockable,
             std::function<void()> callback);

  void SetUnlockState(bool isUnlocked);
  /// Nothing can be bought before the first battle.
  void SetUnlockableState(bool isUnlockable);
  void SetBuyLock(bool isLock);
  void SetArrow(bool isActive);
  /// The soldier jumps into its card, and the news of its joining shows over it.
  void PlayEffect();

 private:
  void Woke() override;
  void Disabled() override;
  void OnClick();
  /// A tap on a soldier that cannot be bought yet says what is missing.
  void AnswerLockedTap();

  Ref<Node> _lock;
  Ref<Node> _unlock;
  Ref<Label> _name;
  std::vector<Ref<Image>> _icons;
  Ref<Label> _unlockCost;
  Ref<Button> _unlockButton;
  /// The grey card of a soldier for sale.
  Ref<Button> _card;
  Ref<Node> _effect;
  Ref<Label> _joined;
  Ref<Node> _lockObj;
  Ref<Node> _tutorialArrow;
  std::function<void()> _callback;
  double _cost = 0;
  std::string _soldierName;
};

}  // namespace vesk

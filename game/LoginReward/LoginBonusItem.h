/// One day's cell of the login bonus: its day, its reward, and whether it is past, today or to come.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Animator;
class Image;
class Label;
struct RewardItemList;

class LoginBonusItem : public Component {
 public:
  void Describe(Fields& f) override;

  /// `index` is today's cell, from 0.
  void SetData(int day, const RewardItemList& rewardItemList, int index);
  void Claim();
  void Move();
  void SetChest(bool v);

 private:
  Ref<Label> _dayText;
  Ref<Animator> _animator;
  Ref<Node> _chestObj;
  Ref<Node> _checkObj;
  Ref<Image> _rewardImage;
  Ref<Label> _rewardText;
  int day = 1;
};

}  // namespace vesk

/// Offers gems for an ad a few times a day, and counts down to midnight once those are used up.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class GameEventDouble;
class IntValueScriptable;
class Label;
class RewardedAdBtn;

class GemRewardedAdPresenter : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Enabled() override;
  void Started() override;
  void Disabled() override;

  void OnTick(const IntValueScriptable& tickerId);
  void OnRewarded();
  void Refresh();

  Ref<RewardedAdBtn> _rewardedAdBtn;
  /// Its listener pays the gems.
  Ref<GameEventDouble> _onGemClaimed;
  Ref<Label> _gemAmountTxt;
  Ref<Label> _receivedCountTxt;
  Ref<Label> _reviveAtTxt;
  Ref<Node> _hasAdCountGroup;
  Ref<Node> _noAdCountGroup;
  int _gemAmount = 100;
  Ref<IntValueScriptable> _tickerID;
};

}  // namespace vesk

/// The rank-up tab: raises the current mode's rank and, from the last rank, moves on to the next story.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace vesk {

class AnimationController;
class BattleModeConfig;
class Button;
class DeckInfo;
class EvolutionSequence;
class IconEffect;
class Label;
class PeriodView;
class SpendBtn;

class DeckEvolutionManager : public Component {
 public:
  void Describe(Fields& f) override;

  /// The next rank, or what overrides it for this player. Its `EvolutionCost` is the price of the rank-up.
  static const DeckInfo& GetNextDeckInfo();
  static BattleModeConfig GetNowBattleModeConfig();

  /// Whether the next rank-up or story move pays each reward.
  static bool HasRewardedPotion();
  static bool HasRewardedRunePotion();

  /// Builds the whole tab. It does not follow the wallet in between.
  void UpdateUpgradable();
  void ViewRankUp();
  void ViewLastRank();
  void ViewUpdateEventAlert();
  void UpdateRewardView();

  void NextStorySequence(int nextStoryIndex);

  void OnPotionClaim() { Claim({.potion = true}); }
  void OnRunePotionClaim() { Claim({.runePotion = true}); }
  void ClaimRankupItem(bool hasRewardedPotion) { Claim({.potion = hasRewardedPotion}); }
  void ClaimStoryupItem(bool hasRewardedPotion, bool hasRewardedRunePotion) {
    Claim({hasRewardedPotion, hasRewardedRunePotion});
  }

 private:
  struct Rewards {
    bool potion = false;
    bool runePotion = false;
  };

  void Woke() override;
  void Enabled() override;

  void BuyRankUp(double price, bool paysPotion);
  void TakeEventRankUp();
  void RaiseRank(std::function<void()> onLadderClosed);

  void GoToNextStory();
  void BeginStoryClear();
  void EndStoryClear(Rewards rewards);

  void Claim(Rewards rewards);
  static void Pay(Rewards rewards);
  void Fly(Rewards rewards);

  Ref<PeriodView> _current;
  Ref<PeriodView> _next;
  Ref<Node> _arrow;
  Ref<SpendBtn> _spendBtn;
  Ref<Button> _eventRankUpBtn;
  Ref<Label> _eventRankUpAlertText;
  Ref<Node> _eventRankComplete;
  Ref<Node> _unlockDescription;
  /// The line of the explanation that tells what the step brings.
  Ref<Label> _gainText;
  Ref<EvolutionSequence> _evolutionSequence;
  Ref<Node> _rankUpObj;
  Ref<Node> _nextStoryObj;
  Ref<Label> _nextStoryText;
  Ref<Button> _nextStoryBtn;
  Ref<Node> _nextStoryAlert;
  Ref<Label> _storyNumberText;
  Ref<Node> _rewardGroup;
  Ref<Node> _rewardPotion;
  Ref<Node> _rewardRunePotion;
  Ref<IconEffect> _potionEffect;
  Ref<IconEffect> _runePotionEffect;
  Ref<Node> _storyAnim;
  Ref<AnimationController> _storyAnimController;
};

}  // namespace vesk

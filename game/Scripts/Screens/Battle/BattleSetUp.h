/// Chooses the battle and the deck of the current play mode, and hands them to the runner and the coin stack.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class BattleInfo;
class BattleManager;
class Canvas;
class CashStack;
class DeckInfo;
class SkillPlayer;

class BattleSetUp : public Component {
 public:
  void Describe(Fields& f) override;

  void SetUp(SkillPlayer& skillPlayer);

 private:
  struct Match {
    Ref<const BattleInfo> battle;
    Ref<const DeckInfo> playerDeck;
  };

  void SetUpNormal(SkillPlayer& skillPlayer);
  void Prepare(const Match& match, SkillPlayer& skillPlayer);

  static Match StoryMatch();
  static Match OverriddenStoryMatch();
  static Match TutorialMatch();

  void ForceFirstUpgradeIfDue();
  void ShadeAllButUpgradeButton(bool shaded);

  Ref<BattleManager> _battleManager;
  Ref<CashStack> _cashStack;
  /// With its own sorting, it lifts the upgrade button over the shade.
  Ref<Canvas> _upGradeButtonCanvas;
  Ref<Node> _upGradeFourceBackGround;
};

}  // namespace vesk

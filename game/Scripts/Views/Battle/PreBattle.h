/// The banner on which a soldier of each army faces the other before a battle.
#pragma once

#include "engine/scene/Component.h"

namespace vesk {

class Animator;
class DeckInfo;
class Soldier;

class PreBattle : public Component {
 public:
  void Describe(Fields& f) override;

  void View(const DeckInfo& deck, const DeckInfo& enemyDeck);

  /// Seconds for which the battle waits for the banner.
  float WaitTime = 2;

 private:
  static Node& ShowLeader(const DeckInfo& deck, Node& parent, int view);
  static void SetView(Soldier& soldier);

  Ref<Animator> _anim;
  Ref<Node> _soldierAllyParent;
  Ref<Node> _soldierEnemyParent;
};

}  // namespace vesk

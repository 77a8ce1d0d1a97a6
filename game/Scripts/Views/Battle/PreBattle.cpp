/*
 * Restarts the banner's animation and stands the first soldier of each deck under its own parent.
 * Each call clears what the last one built, so the banner can be shown again and again.
 */
#include "game/Scripts/Views/Battle/PreBattle.h"

#include "engine/motion/Animator.h"
#include "engine/render/SortingGroup.h"
#include "game/Scripts/Battle/Units/HasHP.h"
#include "game/Scripts/Battle/Units/Soldier.h"
#include "game/Scripts/MasterDatas/Decks/DeckInfo.h"
#include "game/Scripts/UIs/Widgets/ViewSwitcher.h"

namespace vesk {
namespace {

constexpr int kFigureOrder = 10;
/// Soldiers are built in world units, and the banner is on a canvas.
constexpr float kFigureScale = 1000;

}  // namespace

void PreBattle::Describe(Fields& f) {
  f("anim", _anim);
  f("soldierAllyParent", _soldierAllyParent);
  f("soldierEnemyParent", _soldierEnemyParent);
  f("WaitTime", WaitTime);
}

void PreBattle::View(const DeckInfo& deck, const DeckInfo& enemyDeck) {
  _anim->Restart("Play");
  ShowLeader(deck, *_soldierAllyParent, Soldier::kPlayerView);
  Node& enemy = ShowLeader(enemyDeck, *_soldierEnemyParent, Soldier::kEnemyView);
  // Mirrors the enemy. It multiplies the scale because SetView has already enlarged the figure: a
  // scale of (1, 1) becomes (1000, 1000) and then (-1000, 1000).
  enemy.SetScale(enemy.Scale() * Vec2{-1, 1});
}

Node& PreBattle::ShowLeader(const DeckInfo& deck, Node& parent, int view) {
  parent.DestroyChildren();
  // The deck must hold at least one soldier, since the first is taken without a check.
  Soldier& soldier = deck.Soldiers().front().Template.Instantiate(&parent);
  soldier.GetViewSwitcher().SwitchView(view);
  SetView(soldier);
  return soldier.GetNode();
}

void PreBattle::SetView(Soldier& soldier) {
  Node& figure = soldier.GetNode();
  soldier.GetHasHP().HideHPBar();
  if (auto* group = figure.Find<SortingGroup>()) group->SetSortingOrder(kFigureOrder);
  figure.SetScale(figure.Scale() * kFigureScale);
}

}  // namespace vesk

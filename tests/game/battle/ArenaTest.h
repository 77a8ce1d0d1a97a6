/// A test on the real stage, with the deck of tables/arena.json on both sides. It stands in for the battle screen.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneLoader.h"
#include "framework/Events/GameEvents.h"
#include "game/Scripts/Battle/BattleManager.h"
#include "game/Scripts/Battle/Skills/SkillPlayer.h"
#include "game/Scripts/Battle/Stage/Castle.h"
#include "game/Scripts/Battle/Stage/EnergyCharger.h"
#include "game/Scripts/Battle/Stage/StageReferrence.h"
#include "game/Scripts/Battle/Units/HasHP.h"
#include "game/Scripts/Battle/Units/Soldier.h"
#include "game/Scripts/Events/GameChannels.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "tests/support/EngineTest.h"
#include "tools/support/Checkout.h"

namespace vesk {

// The constructor launches the game and opens the scene, so a derived test can call Runner, Stage
// and Energy from its first line. No battle is started here: a test first edits the battle, the
// record or the constants, then calls Start, which reads them, and moves time on with Frames or
// Wait.
class ArenaTest : public EngineTest {
 protected:
  // The values index the deck's soldier list, so their order has to match the order of the
  // soldiers in that list.
  enum SoldierKind { kMelee, kRanged, kHeavy };

  ArenaTest() {
    // The folder has to be in the options before the relaunch, and the scene has to be loaded
    // before the first use of Runner, which dereferences the instance.
    options.contentFolders.push_back(CheckoutPath("tests/content"));
    KillAndLaunch();
    SceneLoader::Get().LoadNow("Arena");
    Frames();
    Runner().SetIsTutorialBattle(false);
    GameEvents::OnEvent().Add([this](const GameEvent& event) { events.push_back(event.Name); });
    // The enemy castle's fall wins at once, while the fall of the player's own castle only pauses
    // the battle, so that a test can still call Revive.
    On("enemy-castle-broken", [] { Runner().Win(); });
    On("my-castle-broken", [] { Runner().Pause(); });
  }

  static BattleManager& Runner() { return *BattleManager::Instance(); }
  static StageReferrence& Stage() { return *StageReferrence::Instance(); }
  static EnergyCharger& Energy() { return *Stage().EnergyCharger; }
  // This is the loaded asset itself, not a copy, so a wave list written through it is what the
  // next Start plays.
  static BattleInfo& Battle() { return Assets::Get().Load<BattleInfo>("arena/battle"); }
  static DeckInfo& Deck() { return *Battle().EnemyDeckInfo; }
  static PlayerDeckData& Record() { return GetModel<ModelPlayerDeck>().Data; }
  static SoldierData Kind(SoldierKind kind) { return Deck().Soldiers().at(kind); }

  /// A soldier that neither moves nor strikes.
  static SoldierData Dummy() {
    SoldierData dummy = Kind(kMelee);
    dummy.MoveSpeed = 0;
    dummy.AttackDamage = 0;
    dummy.HP = 100;
    return dummy;
  }

  // May be called again in one test to begin another battle on the same stage. One Start puts
  // READY and then GAME_START into the events.
  void Start(int difficulty = 0, const BattleModeConfig& config = BattleModeConfig(ModeBattle::Classic)) {
    Runner().SetUP(Battle(), Deck(), Record(), difficulty, true, skills, config);
    Runner().PlayEvent();
    Runner().PlayGame();
  }

  static Soldier& Ally(SoldierData soldier, Vec2 position) {
    Soldier& unit = Runner().SpawnPlayerSoldier(std::move(soldier));
    unit.GetNode().SetWorldPosition(position);
    return unit;
  }

  static Soldier& Enemy(const SoldierData& soldier, Vec2 position) {
    return SpawnEnemy(soldier, position, "enemy", Assets::Get().Load<GameEventSoldier>("channels/battle/enemy-killed"));
  }

  // The node is added inactive and switched on last, so the listener already has its channel and
  // handler when it becomes active.
  template <class Handler>
  void On(const std::string& channel, Handler handler) {
    Node& node = Root().AddChild("listener", false);
    auto& listener = node.Add<GameEventListener_>();
    listener.Event = Assets::Get().Load<GameEvent_>("channels/battle/" + channel);
    listener.Response.Add(handler);
    node.SetActive(true);
  }

  bool IsShown(std::string_view path) { return At(path).IsActiveInTree(); }

  SkillPlayer skills;
  std::vector<std::string> events;
};

}  // namespace vesk

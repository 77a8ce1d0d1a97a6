/// A plain player: it fights, claims, buys and ranks up by tapping, and watches no ad. Its results measure the pacing.
#pragma once

#include <string_view>

#include "engine/core/Random.h"
#include "tools/playtest/Player.h"

namespace vesk {

/// Stories, ranks and battles count from 1.
struct BattleReport {
  int story = 0;
  int rank = 0;
  int battle = 0;
  bool tutorial = false;
  bool won = false;
  double seconds = 0;
  double coins = 0;
  /// Purchases made after the battle.
  int bought = 0;
  /// The most soldiers of each side on the road at once.
  int playerCrowd = 0;
  int enemyCrowd = 0;
  /// The heroes owned after the purchases.
  int heroes = 0;
};

class AutoPlayer {
 public:
  explicit AutoPlayer(PlaySession& session);

  /// Gets past the loading scene and any prompt, to where the next battle can be started.
  void GetReady();
  /// The number of the story that the player is in.
  static int Story();

  /// One battle, and the purchases after it.
  BattleReport PlayBattle();

 private:
  void Fight(BattleReport& report, bool tapWhateverLightsUp);
  int ChooseSoldier(int previous);
  /// One skill at a time, when the road is busy enough to be worth it.
  void UseSkills();
  void WatchTheRoad(BattleReport& report);
  /// Gives up a battle that cannot be won.
  void Retire();
  void Claim(BattleReport& report);
  void ClaimSeasonPass();

  int Shop(double income);
  bool Advance();
  int BuyUpgrades(double income);
  /// Draws cards with the gems that reach, and raises the cards whose copies buy a level.
  int CollectCards();
  /// Spends every rune potion on the board.
  int RaiseRunes();
  /// Draws a hero when potions allow, sends the strongest, and levels and wears the best piece of each slot.
  int LookAfterHeroes();
  bool DrawHero();
  void ChooseStrongestHero();
  int EquipBestPieces();
  /// Takes what the hero missions have brought home, and sends the heroes who do not fight on the missions that are
  /// free, as many to each as make it sure. No gems go on skips.
  void RunHeroMissions();
  void SendOnMission(int missionID, int heroes);
  /// Taps `path` once it shows, as a pop-up that is still opening needs.
  bool TapWhenReady(std::string_view path);
  /// Draws skills while the potions last, raises those whose copies buy a level and fills the open slots.
  int CollectSkills();
  /// Scrolls the skill list to the tile if it must.
  bool TapSkillTile(int id);

  /// Answers prompts until the node can be tapped.
  void ClearWayTo(std::string_view path);
  bool AnswerPrompt();
  /// Taps what a lesson's finger points at, as a plain player does.
  bool FollowPointer();
  void OpenSubTab(std::string_view name);
  bool TapIfReady(std::string_view path);

  PlaySession& _session;
  Player _player;
  Random _whim;
  int _battlesSaved = 0;
};

}  // namespace vesk

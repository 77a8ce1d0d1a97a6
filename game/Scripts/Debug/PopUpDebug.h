/// The developer's menu: it changes balances, progress and the game's speed, resets collections and wipes the save.
#pragma once

#include <array>

#include "framework/Architecture/Flow/PopUp/PopUpBase.h"
#include "framework/Architecture/Models/Wallet/ItemKinds.h"

namespace vesk {

class Label;
class PlayModeInit;

/// Each `key` is the text that a button carries. An unknown one changes nothing.
class PopUpDebug : public PopUpBase {
 public:
  void Describe(Fields& f) override;
  std::string_view Key() const override { return PopUpKey::DEBUG; }

  /// "0" empties the current mode's cash, "100" adds 100, "9999" adds a fortune and "1000" multiplies it by 1000.
  void ChangeCoin(std::string_view key);
  void ChangeGem(std::string_view key);
  void ChangePotion(std::string_view key);
  void ChangeRunePotion(std::string_view key);
  /// "0" empties the balance; "5", "100" and "500" add as much.
  static void ChangeValue(std::string_view key, CurrencyKindDouble kind);
  /// "add", "minus" or "reset".
  void ChangeSpeed(std::string_view key);

  void TimeLineNext();
  void TimeLineMinus();
  void BattleNext();
  void BattleMinus();
  /// "add" or "minus".
  void ChangeRank(std::string_view key);
  /// The dungeon's index, then "-1" for a level down or "-2" for one up.
  void ChangeDungeons(std::string_view key);
  /// Does nothing where the table has no such dungeon.
  static void AddDungeon(int index, int add);

  /// The game runs on, but saves nothing more: the next launch is a fresh install.
  static void DeleteSave();
  static void ResetCard();
  static void ResetSkill();
  static void ReviveDungeonKeyCount();
  static void ResetMission();
  /// Announces so many spawns without making any.
  static void AddSoldier(int num);
  static void CopyClipBord();

  void ViewUpdate();

 private:
  void Enabled() override { ViewUpdate(); }
  void DescribeOperations(Fields& f);

  /// The classic cash and the gems.
  std::array<Ref<Label>, 2> _texts;
  Ref<Label> _installationIdText;
  Ref<Label> _speedText;
  /// Owns the header's balances, which do not follow the wallet by themselves.
  Ref<PlayModeInit> _playModeInit;
};

}  // namespace vesk

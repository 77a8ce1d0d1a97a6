/*
 * Changes the player's progress, the wallet and the game's speed through named operations, many of
 * which take a key as text. DescribeOperations ties each name to a method, which compares the key
 * with the few it knows and leaves the values alone for others. Changes to the wallet, the speed
 * and the dungeons end with ViewUpdate, which writes the popup's texts; changes of stage or rank
 * reload the screen before that. The operations from DeleteSave on act without redrawing.
 */
#include "game/Scripts/Debug/PopUpDebug.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/core/Culture.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/Screen/ScreenManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Wallet/ModelWalletDouble.h"
#include "framework/Architecture/Services/Locator.h"
#include "framework/Events/EventKind.h"
#include "framework/Events/GameEvents.h"
#include "framework/RemoteConfig/RemoteServicesInit.h"
#include "framework/Util/ClipboardManager.h"
#include "framework/Util/DTTM.h"
#include "framework/Util/DoubleExtentions.h"
#include "game/Scripts/MasterDatas/Dungeons/DungeonListInfo.h"
#include "game/Scripts/MasterDatas/Stages/StoryListInfo.h"
#include "game/Scripts/Models/Collection/ModelOwnedCards.h"
#include "game/Scripts/Models/Collection/ModelOwnedSkills.h"
#include "game/Scripts/Models/Missions/ModelMissionProgress.h"
#include "game/Scripts/Models/Progress/ModelDungeonProgress.h"
#include "game/Scripts/PlayMode/PlayModeManager.h"
#include "game/Scripts/Screens/PlayModeInit.h"
#include "platform/Storage.h"

namespace vesk {
namespace {

constexpr double kFortune = 999'999'999'999;
constexpr int kDungeonCount = 5;

ModelWalletDouble& Wallet() { return GetModel<ModelWalletDouble>(); }

/// An event has one story only, so in that mode the classic record is the one that moves.
LevelOfStageData& Stage() {
  const bool isRace = PlayModeManager::GetPlayMode() == ModeWQ::Race;
  return PlayModeManager::GetLevelOfStageData(isRace ? ModeWQ::Race : ModeWQ::Classic);
}

void ReloadScreen() { ScreenManager::Instance()->Reload(); }

std::string InstallationId() { return Locator::Resolve<RemoteServicesInit>()->InstallationID(); }

}  // namespace

void PopUpDebug::Describe(Fields& f) {
  PopUpBase::Describe(f);
  f.Required("texts", _texts);
  f("installationIdText", _installationIdText);
  f("speedText", _speedText);
  f("playModeInit", _playModeInit);
  DescribeOperations(f);
}

void PopUpDebug::DescribeOperations(Fields& f) {
  // The text is the operation's name, and renaming a method does not change it.
  f.Operation("ChangeCoin", [this](const std::string& key) { ChangeCoin(key); });
  f.Operation("ChangeGem", [this](const std::string& key) { ChangeGem(key); });
  f.Operation("ChangePotion", [this](const std::string& key) { ChangePotion(key); });
  f.Operation("ChangeRunePotion", [this](const std::string& key) { ChangeRunePotion(key); });
  f.Operation("ChangeSpeed", [this](const std::string& key) { ChangeSpeed(key); });
  f.Operation("TimeLineNext", [this] { TimeLineNext(); });
  f.Operation("TimeLineMinus", [this] { TimeLineMinus(); });
  f.Operation("BattleNext", [this] { BattleNext(); });
  f.Operation("BattleMinus", [this] { BattleMinus(); });
  f.Operation("ChangeRank", [this](const std::string& key) { ChangeRank(key); });
  f.Operation("ChangeDungeons", [this](const std::string& key) { ChangeDungeons(key); });
  f.Operation("DeleteSave", &DeleteSave);
  f.Operation("ResetCard", &ResetCard);
  f.Operation("ResetSkill", &ResetSkill);
  f.Operation("ReviveDungeonKeyCount", &ReviveDungeonKeyCount);
  f.Operation("ResetMission", &ResetMission);
  // Text that is no number counts as 0 and spawns nothing.
  f.Operation("AddSoldier", [](const std::string& num) { AddSoldier(ParseInt(num).value_or(0)); });
  f.Operation("CopyClipBord", &CopyClipBord);
}

void PopUpDebug::ViewUpdate() {
  _installationIdText->SetText(InstallationId());
  // The texts at 0 and 1 are read unchecked, so there must be at least two.
  _texts[0]->SetText(ToBigNumString(Wallet().GetCount(CurrencyKindDouble::Cash)));
  _texts[1]->SetText(ToBigNumString(Wallet().GetCount(CurrencyKindDouble::Gem)));
  _speedText->SetText(Format("x{0}", Time::Scale()));
  _playModeInit->ShowBalances();
}

void PopUpDebug::ChangeCoin(std::string_view key) {
  const CurrencyKindDouble kind = PlayModeManager::GetCurrencyKindDouble();
  if (key == "0") Wallet().SetCount(kind, 0);
  if (key == "100") Wallet().Add(kind, 100);
  // The key is only a label here: it adds kFortune, not 9999.
  if (key == "9999") Wallet().Add(kind, kFortune);
  // Adds 999 times the balance to itself, which makes it a thousandfold: 50 gains 49,950 and
  // becomes 50,000. A balance of 0 stays 0.
  if (key == "1000") Wallet().Add(kind, 999 * Wallet().GetCount(kind));
  ViewUpdate();
}

void PopUpDebug::ChangeGem(std::string_view key) {
  ChangeValue(key, CurrencyKindDouble::Gem);
  ViewUpdate();
}

void PopUpDebug::ChangePotion(std::string_view key) {
  ChangeValue(key, CurrencyKindDouble::Potion);
  ViewUpdate();
}

void PopUpDebug::ChangeRunePotion(std::string_view key) {
  ChangeValue(key, CurrencyKindDouble::RunePotion);
  ViewUpdate();
}

void PopUpDebug::ChangeValue(std::string_view key, CurrencyKindDouble kind) {
  if (key == "0") Wallet().SetCount(kind, 0);
  // The key is one of three numbers by now, so the parse cannot fail and its result is read
  // unchecked.
  if (key == "5" || key == "100" || key == "500") Wallet().Add(kind, *ParseInt(key));
}

void PopUpDebug::ChangeSpeed(std::string_view key) {
  // Works on the present scale, so two of add take 1 to 4, and two of minus take it back.
  if (key == "add") Time::SetScale(Time::Scale() * 2);
  if (key == "minus") Time::SetScale(Time::Scale() / 2);
  if (key == "reset") Time::SetScale(1);
  ViewUpdate();
}

void PopUpDebug::TimeLineNext() {
  Stage().NextTimeline();
  ReloadScreen();
  ViewUpdate();
}

void PopUpDebug::TimeLineMinus() {
  // At the first timeline there is none before it, so nothing changes and no reload is needed.
  if (Stage().Timeline > 0) {
    Stage().PrevTimeline();
    ReloadScreen();
  }
  ViewUpdate();
}

void PopUpDebug::BattleNext() {
  LevelOfStageData& stage = Stage();
  // Battles count from 0: of 6, battle 4 moves on to 5, and at 5 the timeline is marked completed
  // instead.
  if (stage.CurrentBattle() < GetData<StoryListInfo>().GetStoryInfo(stage.Timeline).BattleCount() - 1) {
    stage.UnlockNextBattleIfNeed();
    stage.NextBattle();
  } else {
    stage.IsTimelineCompleted = true;
  }
  ReloadScreen();
  ViewUpdate();
}

void PopUpDebug::BattleMinus() {
  if (Stage().HasPrevBattle()) {
    Stage().PrevBattle();
    ReloadScreen();
  }
  ViewUpdate();
}

void PopUpDebug::ChangeRank(std::string_view key) {
  PlayerDeckData& deck = PlayModeManager::GetPlayerDeckData();
  // A rank past the tables' last would have the next launch take the save for damaged.
  if (key == "add") deck.SetRank(std::min(deck.SoldierGrade + 1, StoryListInfo::kRanksPerStory - 1));
  // At 0 it stays at 0. A key that is neither changes no rank but still reloads the screen.
  if (key == "minus") deck.SetRank(std::max(deck.SoldierGrade - 1, 0));
  ReloadScreen();
  ViewUpdate();
}

void PopUpDebug::ChangeDungeons(std::string_view key) {
  for (int index = 0; index < kDungeonCount; ++index) {
    // The second part is a choice, not an amount: 3-1 takes a level from the dungeon at index 3,
    // and 3-2 adds one.
    if (key == Format("{0}-1", index)) AddDungeon(index, -1);
    if (key == Format("{0}-2", index)) AddDungeon(index, 1);
  }
  ViewUpdate();
}

void PopUpDebug::AddDungeon(int index, int add) {
  const auto& dungeons = GetData<DungeonListInfo>().DungeonLevelsInfos;
  // The keys go by kDungeonCount, and the table may hold fewer.
  if (index < 0 || index >= std::ssize(dungeons)) return;
  const DungeonLevelsInfo& dungeon = dungeons[index];
  // With no levels the size less 1 is -1; raised to 0, it keeps the upper bound of clamp from
  // falling below the lower one, which clamp does not allow.
  const int lastLevel = std::max(static_cast<int>(dungeon.DungeonLevelDatas.size()) - 1, 0);
  DungeonProgressData& progress = GetModel<ModelDungeonProgress>().Data;
  // Of 10 levels the last is 9, so 9 and one more stays 9.
  progress.SetProgress(dungeon.DungeonId, std::clamp(progress.GetProgress(dungeon.DungeonId) + add, 0, lastLevel));
}

// Erases what is stored; this method itself touches none of the models already loaded.
void PopUpDebug::DeleteSave() { Platform().storage->EraseEverything(); }

void PopUpDebug::ResetCard() {
  auto& cards = GetModel<ModelOwnedCards>();
  cards.Data.OwnedCards.clear();
  cards.InitGachaList.clear();
}

void PopUpDebug::ResetSkill() {
  OwnedSkillListData& skills = GetModel<ModelOwnedSkills>().Data;
  skills.Owneds.clear();
  // Cleared along with the owned ones, or skills could stay equipped that are no longer owned.
  skills.Equipped.clear();
}

void PopUpDebug::ReviveDungeonKeyCount() { GetModel<ModelDungeonProgress>().Data.ResetCount(); }

void PopUpDebug::ResetMission() { GetModel<ModelMissionProgress>().Data.Reset(DTTM::Now(), 0); }

void PopUpDebug::AddSoldier(int num) {
  // One event for each soldier; a num of 0 or below raises none.
  for (int i = 0; i < num; ++i) GameEvents::OnEvent().Raise({.Name = EventKind::SPAWN_SOLDIER});
}

void PopUpDebug::CopyClipBord() { ClipboardManager::SetClipboard(InstallationId()); }

}  // namespace vesk

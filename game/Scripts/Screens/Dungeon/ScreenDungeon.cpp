/*
 * Runs the dungeons from the tiles to the battle and back. UpdateView turns progress and master
 * data into tile data; a tap fills the level selection, whose OnEnter calls Play, and Play reaches
 * Play_ at once or after an ad. Play_ swaps the tiles for the battle and hands OnLose and OnWin to
 * the dungeon manager as the two endings. Both bring the tiles back in a fade callback and redraw
 * them with UpdateView. The dungeon being fought stays in dungeonLevelsInfo, so Play_ must have
 * set it before OnWin runs.
 */
#include "game/Scripts/Screens/Dungeon/ScreenDungeon.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/Architecture/Flow/PopUp/PopUpManager.h"
#include "framework/Architecture/MasterData.h"
#include "framework/Architecture/Models/Models.h"
#include "framework/Effects/FadeInOut.h"
#include "framework/Localize/Localizer.h"
#include "framework/RemoteConfig/GameConstant.h"
#include "framework/Sound/SoundManager.h"
#include "framework/Util/DTTM.h"
#include "game/Scripts/Ads/CustomAd.h"
#include "game/Scripts/Battle/Dungeon/DungeonManager.h"
#include "game/Scripts/MasterDatas/Dungeons/DungeonListInfo.h"
#include "game/Scripts/Models/Progress/ModelDungeonProgress.h"
#include "game/Scripts/Models/Progress/ModelLevelOfStage.h"
#include "game/Scripts/Models/Progress/ModelPlayerDeck.h"
#include "game/Scripts/PopUps/Battle/PopUpTips.h"
#include "game/Scripts/PopUps/Dungeon/DungeonLooks.h"
#include "game/Scripts/PopUps/Dungeon/PopUpDungeonSelect.h"
#include "game/Scripts/Progression/Heroes/EquipmentGachaManager.h"
#include "game/Scripts/Screens/Battle/BattleAbilities.h"
#include "game/Scripts/Screens/Dungeon/DungeonTileView.h"
#include "game/Scripts/UIs/Shell/References.h"

namespace vesk {
namespace {

struct UnlockPoint {
  int story;
  int rank;
};

/// For tiles 1 to 3, which count from 1 like the player.
std::optional<UnlockPoint> UnlockPointOf(int index) {
  const GameConstant& tuning = GameConstant::Get();
  switch (index) {
    // Tiles count from 0 and these settings from 1, so tile 1 reads the pair for Dungeon2.
    case 1: return UnlockPoint{tuning.NeedStoryToUnlockDungeon2, tuning.NeedRankToUnlockDungeon2};
    case 2: return UnlockPoint{tuning.NeedStoryToUnlockDungeon3, tuning.NeedRankToUnlockDungeon3};
    case 3: return UnlockPoint{tuning.NeedStoryToUnlockDungeon4, tuning.NeedRankToUnlockDungeon4};
    // Tile 0 lands here too and has no point, which is why IsUnlocked answers for it before
    // asking.
    default: return std::nullopt;
  }
}

/// How far apart the enemies of each order come out of their gate.
float SpawnSpread(SoldierOrderType orderType) {
  switch (orderType) {
    case SoldierOrderType::Random: return 1;
    case SoldierOrderType::TypedGrouping: return 0.2F;
    case SoldierOrderType::Boss: return 0;
  }
  // Reached only by a value outside the three cases, which then gets no spread, like Boss.
  return 0;
}

DungeonProgressData& Progress() { return GetModel<ModelDungeonProgress>().Data; }

}  // namespace

void ScreenDungeon::Describe(Fields& f) {
  f("tileListView", _tileListView);
  f("dungeonManager", _dungeonManager);
  f("ClaimGem", _ClaimGem);
  f("ClaimPosion", _ClaimPosion);
  f("ClaimRunePotion", _ClaimRunePotion);
  f("StartDungeon", _StartDungeon);
  f("LoseDungeon", _LoseDungeon);
  f("WinDungeon", _WinDungeon);
  f("equipmentGachaManager", _equipmentGachaManager);
  f("abilities", _abilities);
  f.Optional("shopButton", shopButton);
  f("RetireBtn", RetireBtn);
}

// With kTiles at 4, tiles 0 to 2 read the list at their own index and tile 3 at the index
// GetDailyDungeonKind gives. The result is null when the list is too short, so callers must test
// it.
const DungeonLevelsInfo* ScreenDungeon::DungeonOfTile(int index) {
  const DungeonListInfo& list = GetData<DungeonListInfo>();
  const int position = index < kTiles - 1 ? index : DungeonListInfo::GetDailyDungeonKind();
  return position < std::ssize(list.DungeonLevelsInfos) ? &list.DungeonLevelsInfos[position] : nullptr;
}

// Timeline and SoldierGrade count from 0 and the needs from 1, hence the + 1. For a need of story
// 3 and rank 2, a Timeline of 2 with a SoldierGrade of 1 is just enough; from Timeline 3 on, the
// rank no longer matters.
bool ScreenDungeon::IsUnlocked(int index) {
  if (index == 0) return true;
  const std::optional<UnlockPoint> point = UnlockPointOf(index);
  if (!point) return false;
  const int story = GetModel<ModelLevelOfStage>().Data.Timeline + 1;
  const int rank = GetModel<ModelPlayerDeck>().Data.SoldierGrade + 1;
  return point->story < story || (story == point->story && rank >= point->rank);
}

std::string ScreenDungeon::GetLockText(int index) {
  const std::optional<UnlockPoint> point = UnlockPointOf(index);
  if (!point) return "";
  std::string text = Localizer::Localize("story_num", point->story);
  // A need of rank 1 is met from the start, so the rank is named only from 2 up.
  if (point->rank >= 2) text += "," + Localizer::Localize("rank_num", point->rank);
  return text;
}

void ScreenDungeon::_Init() {
  References::Instance()->HeaderText->SetText(Localizer::Localize("dungeon"));
  UpdateView();
  Select().OnEnter.Add(this, &ScreenDungeon::Play);
  RetireBtn->OnClick.Add(this, &ScreenDungeon::OnRetireBtnClicked);
  _abilities->HideButtons();
}

// Takes back both handlers that _Init added, so the popup no longer calls Play once the screen is
// left.
void ScreenDungeon::_Leave() {
  Select().OnEnter.RemoveAll(this);
  RetireBtn->OnClick.RemoveAll(this);
}

PopUpDungeonSelect& ScreenDungeon::Select() const {
  return *PopUpManager::Instance()->Get<PopUpDungeonSelect>(PopUpKey::DUNGEON_SELECT);
}

void ScreenDungeon::UpdateView() {
  DungeonProgressData& progress = Progress();
  // Set before any DungeonKeys is built, since the keys are counted from this same progress.
  progress.SetDate(DTTM::Now());

  std::vector<DungeonTileViewData> tiles;
  for (int index = 0; index < kTiles; ++index) {
    const DungeonLevelsInfo* dungeon = DungeonOfTile(index);
    // A gap ends the list: with two dungeons in the table, index 2 is null, so the daily tile is
    // left out too and the list view hides the tiles that remain.
    if (!dungeon) break;
    const int id = dungeon->DungeonId;
    const DungeonKeys keys(progress, id);
    const bool isUnlocked = IsUnlocked(index);
    // Progress has the first word in the lock text: a tile not yet reached names its story and
    // rank even if CanUnlock is false, and coming_soon is left for one that is reached but closed.
    tiles.push_back({
        .dungeonName = dungeon->DungeonName(),
        .rewardIcon = TileIconOf(*dungeon),
        .keyIcon = KeyIconOf(*dungeon),
        .active = isUnlocked && dungeon->CanUnlock,
        .thumbnail = dungeon->DungeonThumbnail,
        .isAd = !keys.isFree,
        .keyLeftString = keys.Text(),
        .canClick = keys.canEnter,
        .lockText = !isUnlocked || dungeon->CanUnlock ? GetLockText(index) : Localizer::Localize("coming_soon"),
        .onClick =
            [self = Ref(this), id, dungeon] {
              // Runs at the tap, maybe long after the tiles were drawn, so the screen may be gone,
              // and Progress is read afresh to give the popup the current counts.
              if (!self) return;
              self->Select().SetData(id, *dungeon, Progress());
              PopUpManager::Instance()->Open(PopUpKey::DUNGEON_SELECT);
            },
    });
  }
  _tileListView->SetUP(std::move(tiles));

  _abilities->SetUp();
  if (shopButton) shopButton->SetActive(true);
}

void ScreenDungeon::Play(int id, int level) {
  DungeonProgressData& progress = Progress();
  if (progress.CanUseKey(id)) return Play_(id, level);
  // With neither a key nor an ad left, nothing happens and the popup stays as it is.
  if (!progress.CanUseAdKey(id)) return;
  CustomAd::Instance()->ShowRewarded(kAdKeyReward, 1, [self = Ref(this), id, level](const std::string& name, int) {
    if (!self || name != kAdKeyReward) return;
    // The run is credited first, and Play_ is then called directly, without asking CanUseKey
    // again.
    Progress().ReviveCountByAd(id);
    self->Play_(id, level);
  });
}

void ScreenDungeon::Play_(int id, int level) {
  const DungeonLevelsInfo* dungeon = GetData<DungeonListInfo>().GetDungeonLevelsInfo(id);
  // An unknown id leaves before anything has changed, so the popup, the music and the tiles stay
  // as they were.
  if (!dungeon) return;
  dungeonLevelsInfo = dungeon;
  SoundManager::Instance()->ChangeBGM("bgm_battle");
  PopUpManager::Instance()->Close(PopUpKey::DUNGEON_SELECT);
  const DungeonData data{id, level};
  _StartDungeon->Raise(data);

  if (shopButton) shopButton->SetActive(false);
  const BattleModeConfig config(ModeBattle::Dungeon);
  // Past the table, a level fights as the last one, and a boss grows with the level asked for.
  const DungeonLevelData& levelData = dungeon->GetDungeonLevelInfo(level);
  // The id and level travel by value in data, so each ending reports the battle that was started.
  const auto onLose = [self = Ref(this), data] {
    if (self) self->OnLose(data);
  };
  const auto onWin = [self = Ref(this), data] {
    if (self) self->OnWin(data);
  };
  _dungeonManager->SetUP(id, levelData, dungeon->OrderType, config, RewardIconOf(*dungeon), onLose, onWin,
                         SpawnSpread(dungeon->OrderType), _abilities->Skills());

  // ReturnToTiles undoes these two; the shop button, hidden above, comes back in UpdateView.
  _tileListView->GetNode().SetActive(false);
  References::Instance()->FooterUI->SetActive(false);
  RetireBtn->GetNode().SetActive(true);
  _abilities->ShowButtons();
}

void ScreenDungeon::OnRetireBtnClicked() {
  PopUpManager::Instance()->Open(PopUpKey::RETIRE, {}, [self = Ref(this)] {
    PopUpManager::Instance()->Close(PopUpKey::RETIRE);
    if (self) self->_dungeonManager->Retire();
  });
}

void ScreenDungeon::OnLose(DungeonData data) {
  PopUpTips::TryOpenDungeon();
  // A retire question still open would otherwise stay on top of the tiles.
  PopUpManager::Instance()->Close(PopUpKey::RETIRE);
  SoundManager::Instance()->ChangeBGM("bgm_select");
  _abilities->HideButtons();
  References::Instance()->FadeInOutPanel->Run([self = Ref(this)] {
    if (self) self->ReturnToTiles();
  });
  _LoseDungeon->Raise(data);
  // A run bought with an ad is kept, though the battle was lost.
  Models::Instance()->SaveAtEndOfFrame();
  UpdateView();
}

void ScreenDungeon::OnWin(DungeonData data) {
  _abilities->HideButtons();
  const DungeonLevelsInfo& dungeon = *dungeonLevelsInfo;
  const auto onCovered = [self = Ref(this), data, &dungeon] {
    if (!self) return;
    self->ReturnToTiles();
    // Win comes before SetData and Open, so the selection reopens on progress that counts this
    // win. The last argument is the last row's index: 10 rows give 9.
    Progress().Win(data.Id, data.Level, static_cast<int>(dungeon.DungeonLevelDatas.size()) - 1);
    self->Select().SetData(data.Id, dungeon, Progress());
    PopUpManager::Instance()->Open(PopUpKey::DUNGEON_SELECT);
    if (dungeon.RewardIsEquipment && data.Id == DungeonManager::kBossDungeonId) {
      // The pool must be chosen first, since Gacha is given only the amount, taken here from
      // GemRewarded.
      self->_equipmentGachaManager->GachaIndex = EquipmentPoolOfLevel(data.Level);
      self->_equipmentGachaManager->Gacha(dungeon.GetDungeonLevelInfo(data.Level).GemRewarded);
    }
    self->GrantReward(dungeon, data.Level);
    // The progress, the run spent and what it won reach the disk in one write, like a story's win.
    Models::Instance()->SaveAtEndOfFrame();
    self->UpdateView();
  };
  References::Instance()->FadeInOutPanel->Run(onCovered);
  _WinDungeon->Raise(data);
}

void ScreenDungeon::ReturnToTiles() {
  _tileListView->GetNode().SetActive(true);
  References::Instance()->FooterUI->SetActive(true);
  _abilities->HideButtons();
  _dungeonManager->ResetStage();
}

// Equipment leaves at once, because its amount goes to the gacha in OnWin. The three currencies
// each have their own event, and any other kind pays nothing.
void ScreenDungeon::GrantReward(const DungeonLevelsInfo& dungeon, int level) const {
  if (dungeon.RewardIsEquipment) return;
  const double amount = dungeon.GetDungeonLevelInfo(level).GemRewarded;
  switch (dungeon.RewardType) {
    case CurrencyKindDouble::Gem: _ClaimGem->Raise(amount); break;
    case CurrencyKindDouble::RunePotion: _ClaimRunePotion->Raise(amount); break;
    case CurrencyKindDouble::Potion: _ClaimPosion->Raise(amount); break;
    default: return;
  }
}

}  // namespace vesk
